#include "rules/review/ReviewRound.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

struct Candidate {
  const PlaceRecord* record;
  const ReviewPlace* place;
};

std::vector<Candidate> Askable(const PlaceMemory& memory, const ReviewPlaces& places) {
  std::vector<Candidate> candidates;
  for (const auto& [id, record] : memory.Records()) {
    if (const ReviewPlace* place = places.Find(id, record.world)) candidates.push_back({&record, place});
  }
  return candidates;
}

QuestionType TypeFor(const PlaceRecord* record) {
  return record && record->wrongInRow >= ReviewRound::kChoiceAfterWrongInRow ? QuestionType::MEERKEUZE
                                                                             : QuestionType::AANWIJZEN;
}

// Wrong answers per asking, compared without division: a/b > c/d when a*d > c*b.
bool MoreOftenWrong(const PlaceRecord& a, const PlaceRecord& b) {
  const int64_t aAsked = int64_t{a.right} + a.wrong, bAsked = int64_t{b.right} + b.wrong;
  return int64_t{a.wrong} * bAsked > int64_t{b.wrong} * aAsked;
}

bool MoreOverdue(const Candidate& x, const Candidate& y) {
  const PlaceRecord& a = *x.record;
  const PlaceRecord& b = *y.record;
  return std::make_tuple(a.due, a.box, -int64_t{a.wrongInRow}, std::cref(a.place)) <
         std::make_tuple(b.due, b.box, -int64_t{b.wrongInRow}, std::cref(b.place));
}

bool Weaker(const Candidate& x, const Candidate& y) {
  const PlaceRecord& a = *x.record;
  const PlaceRecord& b = *y.record;
  if (a.box != b.box) return a.box < b.box;
  if (a.wrongInRow != b.wrongInRow) return a.wrongInRow > b.wrongInRow;
  if (MoreOftenWrong(a, b)) return true;
  if (MoreOftenWrong(b, a)) return false;
  if (a.lastAsked != b.lastAsked) return a.lastAsked > b.lastAsked;
  return a.place < b.place;
}

}  // namespace

ReviewRound ReviewRound::Make(const PlaceMemory& memory, const ConfusionList& confusions,
                              const ReviewPlaces& places, CalendarDay today) {
  ReviewRound round;
  std::vector<Candidate> all = Askable(memory, places);
  std::vector<Candidate> ordered;
  std::copy_if(all.begin(), all.end(), std::back_inserter(ordered),
               [today](const Candidate& c) { return c.record->IsDue(today); });
  if (!ordered.empty()) {
    std::sort(ordered.begin(), ordered.end(), MoreOverdue);
  } else {
    round.weakest = true;
    for (const Candidate& c : all) {
      if (!round.nextDue || c.record->due < *round.nextDue) round.nextDue = c.record->due;
    }
    ordered = std::move(all);
    std::sort(ordered.begin(), ordered.end(), Weaker);
  }

  std::set<PlaceId> asked;
  auto add = [&](const ReviewPlace& place, const PlaceRecord* record) {
    round.questions.push_back({place.place, place.world, TypeFor(record)});
    asked.insert(place.place);
  };
  for (const Candidate& c : ordered) {
    if (round.questions.size() >= kMaxQuestions) break;
    if (asked.count(c.record->place) > 0) continue;
    add(*c.place, c.record);
    for (const PlaceId& partner : confusions.PartnersOf(c.record->place)) {
      if (round.questions.size() >= kMaxQuestions) break;
      if (asked.count(partner) > 0) continue;
      const ReviewPlace* shown = places.Find(partner, c.place->world);
      if (!shown) continue;
      add(*shown, memory.Find(partner));
      break;
    }
  }
  return round;
}

int32_t ReviewRound::DueCount(const PlaceMemory& memory, const ReviewPlaces& places, CalendarDay today) {
  int32_t count = 0;
  for (const Candidate& c : Askable(memory, places)) {
    if (c.record->IsDue(today)) ++count;
  }
  return count;
}
