#include "rules/typing/TypedNameMatcher.h"

#include "engine/core/Text.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/typing/OtherNames.h"

namespace {

bool Own(MapName map) { return map == MapName::CUSTOM || map == MapName::UNDEFINED; }

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The names an answer may give for the place: its own and its other names.
std::vector<TypedName> NamesOf(const TypedNameMatcher::Place& place) {
  std::vector<TypedName> names = {TypedName::Of(place.name)};
  if (!Own(place.map)) {
    for (std::string_view other : OtherNames::Of(place.map)) names.push_back(TypedName::Of(other));
  }
  return names;
}

}  // namespace

TypedNameMatcher::TypedNameMatcher(const std::vector<Place>& extra) {
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    for (const QuestionPtr& q : QuestionCatalogue::Get(static_cast<QuestionCatalogue::Table>(t)))
      Add({q->mapAnswer, q->name});
  }
  for (const Place& place : extra) Add(place);
}

TypedNameMatcher TypedNameMatcher::ForQuestions(const std::vector<QuestionPtr>& questions) {
  std::vector<Place> places;
  for (const QuestionPtr& q : questions) places.push_back({q->mapAnswer, q->name});
  return TypedNameMatcher(places);
}

void TypedNameMatcher::Add(const Place& place) {
  for (const TypedName& name : NamesOf(place)) {
    if (name.key.empty()) continue;
    bool known = false;
    for (const Entry& e : entries_)
      known = known || (e.name.fullKey == name.fullKey && SamePlace(e.place, place));
    if (!known) entries_.push_back({place, name});
  }
}

bool TypedNameMatcher::SamePlace(const Place& a, const Place& b) {
  if (Own(a.map) || Own(b.map))
    return Own(a.map) && Own(b.map) && Text::EqualsIgnoreCase(Trimmed(a.name), Trimmed(b.name));
  return a.map == b.map;
}

TypedNameMatcher::Judgement TypedNameMatcher::Judge(std::string_view typed, const Place& asked) const {
  const TypedName answer = TypedName::Of(typed);
  if (answer.key.empty()) return {Verdict::Nothing, {}};
  const std::vector<TypedName> names = NamesOf(asked);
  if (Text::EqualsIgnoreCase(Trimmed(typed), Trimmed(asked.name))) return {Verdict::Right, {}};
  for (const TypedName& name : names) {
    if (name.Matches(answer)) return {Verdict::Forgiven, {}};
  }
  // Another place's name, exactly or one slip away, is never taken for the asked one.
  const Entry* near = nullptr;
  for (const Entry& e : entries_) {
    // A place spelt as the asked one is no other name: the city and the province Groningen.
    bool spelledAlike = SamePlace(e.place, asked);
    for (const TypedName& name : names) spelledAlike = spelledAlike || name.Matches(e.name);
    if (spelledAlike) continue;
    if (e.name.Matches(answer)) return {Verdict::Wrong, e.place.name};
    if (!near && e.name.WithinOneSlipOf(answer)) near = &e;
  }
  if (near) return {Verdict::Wrong, {}};
  for (const TypedName& name : names) {
    if (name.letters >= kMinLettersForSlip && name.WithinOneSlipOf(answer)) return {Verdict::Forgiven, {}};
  }
  return {Verdict::Wrong, {}};
}

TypedNameMatcher::Judgement TypedNameMatcher::Judge(std::string_view typed, const Question& asked) const {
  return Judge(typed, Place{asked.mapAnswer, asked.name});
}
