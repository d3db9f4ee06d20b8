#include "rules/review/ConfusionList.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace {

bool PairLess(const Confusion& a, const Confusion& b) {
  return std::tie(a.asked, a.answered) < std::tie(b.asked, b.answered);
}

bool IsSound(const Confusion& c) {
  return !c.asked.Empty() && !c.answered.Empty() && c.asked != c.answered && c.count >= 1;
}

}  // namespace

void to_json(JsonDocument::Json& j, const Confusion& confusion) {
  j = JsonDocument::Json::Object();
  j["a"] = confusion.asked.Text();
  j["b"] = confusion.answered.Text();
  j["w"] = confusion.world;
  j["c"] = confusion.count;
  j["l"] = confusion.last.ToText();
}

void from_json(const JsonDocument::Json& j, Confusion& confusion) {
  std::string asked, answered, last;
  JsonDocument::ReadMember(j, "a", asked);
  JsonDocument::ReadMember(j, "b", answered);
  JsonDocument::ReadMember(j, "w", confusion.world);
  JsonDocument::ReadMember(j, "c", confusion.count);
  JsonDocument::ReadMember(j, "l", last);
  // A pair whose day does not read is left without its asked place: not sound.
  const auto day = CalendarDay::Parse(last);
  confusion.asked = day ? PlaceId::FromStored(asked) : PlaceId();
  confusion.answered = PlaceId::FromStored(answered);
  if (day) confusion.last = *day;
}

ConfusionList ConfusionList::FromDocument(const std::string& text, Reading* reading) {
  Reading read = Reading::Whole;
  ConfusionList list;
  for (Confusion& pair : JsonDocument::FromJson<Confusion>(text, &read)) {
    if (!IsSound(pair)) {
      if (read == Reading::Whole) read = Reading::Partly;
      continue;
    }
    list.mPairs.push_back(std::move(pair));
  }
  // Written in pair order; a hand-edited document may not be, or may hold a pair twice.
  std::stable_sort(list.mPairs.begin(), list.mPairs.end(), PairLess);
  const auto twice = std::unique(
      list.mPairs.begin(), list.mPairs.end(),
      [](const Confusion& a, const Confusion& b) { return a.asked == b.asked && a.answered == b.answered; });
  if (twice != list.mPairs.end()) {
    list.mPairs.erase(twice, list.mPairs.end());
    if (read == Reading::Whole) read = Reading::Partly;
  }
  if (list.mPairs.size() > kMaxPairs) {
    // Never written so: the latest are kept.
    std::stable_sort(list.mPairs.begin(), list.mPairs.end(),
                     [](const Confusion& a, const Confusion& b) { return b.last < a.last; });
    list.mPairs.resize(kMaxPairs);
    std::sort(list.mPairs.begin(), list.mPairs.end(), PairLess);
    if (read == Reading::Whole) read = Reading::Partly;
  }
  if (reading) *reading = read;
  return list;
}

std::string ConfusionList::ToDocument() const { return JsonDocument::ToJson(mPairs); }

void ConfusionList::Note(const PlaceId& asked, const PlaceId& answered, int32_t world, CalendarDay today) {
  if (asked.Empty() || answered.Empty() || asked == answered) return;
  Confusion key;
  key.asked = asked;
  key.answered = answered;
  auto it = std::lower_bound(mPairs.begin(), mPairs.end(), key, PairLess);
  if (it == mPairs.end() || it->asked != asked || it->answered != answered) {
    key.count = 0;
    it = mPairs.insert(it, std::move(key));
  }
  if (it->count < std::numeric_limits<int32_t>::max()) ++it->count;
  it->world = world;
  it->last = today;
  if (mPairs.size() <= kMaxPairs) return;
  // The pair longest past goes (of those the rarest), never the one just noted.
  auto oldest = mPairs.end();
  for (auto p = mPairs.begin(); p != mPairs.end(); ++p) {
    if (p->asked == asked && p->answered == answered) continue;
    if (oldest == mPairs.end() || std::tie(p->last, p->count) < std::tie(oldest->last, oldest->count))
      oldest = p;
  }
  mPairs.erase(oldest);
}

int32_t ConfusionList::Between(const PlaceId& one, const PlaceId& other) const {
  int64_t count = 0;
  for (const Confusion& pair : mPairs) {
    if ((pair.asked == one && pair.answered == other) || (pair.asked == other && pair.answered == one))
      count += pair.count;
  }
  return static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
}

std::vector<PlaceId> ConfusionList::PartnersOf(const PlaceId& place) const {
  struct Partner {
    int64_t count = 0;
    CalendarDay last;
  };
  std::map<PlaceId, Partner> partners;
  for (const Confusion& pair : mPairs) {
    const PlaceId* other = pair.asked == place      ? &pair.answered
                           : pair.answered == place ? &pair.asked
                                                    : nullptr;
    if (!other) continue;
    Partner& partner = partners[*other];
    partner.count += pair.count;
    partner.last = std::max(partner.last, pair.last);
  }
  std::vector<std::pair<PlaceId, Partner>> ordered(partners.begin(), partners.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return std::tie(b.second.count, b.second.last) < std::tie(a.second.count, a.second.last);
  });
  std::vector<PlaceId> result;
  result.reserve(ordered.size());
  for (auto& entry : ordered) result.push_back(std::move(entry.first));
  return result;
}
