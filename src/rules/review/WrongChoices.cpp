#include "rules/review/WrongChoices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "rules/quiz/QuestionPhrase.h"

namespace {

// The noun a phrase type names, its article aside: the three kinds of river are one sort.
enum class Sort { PROVINCE, TOWN, WATER, CANAL, SEA, LAKE, ISLAND, RIVER, REGION, OTHER };

Sort SortOf(PhraseType kind) {
  switch (kind) {
    case PhraseType::PROVINCIE:
      return Sort::PROVINCE;
    case PhraseType::HOOFDSTAD:
    case PhraseType::STAD:
    case PhraseType::PLAATS:
      return Sort::TOWN;
    case PhraseType::WATER:
    case PhraseType::WATER_DE:
    case PhraseType::WATER_HET:
    case PhraseType::WATERS_DE:
      return Sort::WATER;
    case PhraseType::KANAAL_HET:
    case PhraseType::KANAAL_DE:
      return Sort::CANAL;
    case PhraseType::ZEE:
      return Sort::SEA;
    case PhraseType::MEER:
    case PhraseType::MEER_HET:
      return Sort::LAKE;
    case PhraseType::EILAND:
      return Sort::ISLAND;
    case PhraseType::RIVIER_DE:
    case PhraseType::RIVIER_HET:
    case PhraseType::RIVIER:
      return Sort::RIVER;
    case PhraseType::REGIO:
    case PhraseType::REGIO_DE:
    case PhraseType::REGIO_HET:
      return Sort::REGION;
    default:
      return Sort::OTHER;
  }
}

float DistanceSquared(Vector2 a, Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  const float d = dx * dx + dy * dy;
  // A position that is no number sorts last rather than breaking the order.
  return std::isnan(d) ? std::numeric_limits<float>::infinity() : d;
}

}  // namespace

std::vector<PlaceId> WrongChoices(const ChoicePlace& asked, const std::vector<ChoicePlace>& candidates,
                                  const ConfusionList& confusions, size_t count) {
  struct Ranked {
    int32_t confused;  // times mixed up with the asked place
    bool otherSort;
    float distance;
    const ChoicePlace* place;
  };
  std::vector<Ranked> ranked;
  std::set<PlaceId> seen{asked.place};
  const Sort askedSort = SortOf(asked.kind);
  for (const ChoicePlace& candidate : candidates) {
    if (!QuestionPhrase::IsAlike(asked.kind, candidate.kind) || !seen.insert(candidate.place).second)
      continue;
    ranked.push_back({confusions.Between(asked.place, candidate.place), SortOf(candidate.kind) != askedSort,
                      DistanceSquared(asked.position, candidate.position), &candidate});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::make_tuple(-int64_t{a.confused}, a.otherSort, a.distance, std::cref(a.place->place)) <
           std::make_tuple(-int64_t{b.confused}, b.otherSort, b.distance, std::cref(b.place->place));
  });
  std::vector<PlaceId> choices;
  for (const Ranked& r : ranked) {
    if (choices.size() >= count) break;
    choices.push_back(r.place->place);
  }
  return choices;
}
