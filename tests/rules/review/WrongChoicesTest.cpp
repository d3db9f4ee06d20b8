#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rules/review/ReviewPrinters.h"
#include "rules/review/WrongChoices.h"

namespace {

CalendarDay Day(int n) { return CalendarDay::FromDate(2025, 3, 1)->Plus(n); }

ChoicePlace Place(MapName name, PhraseType kind, float x, float y) {
  return {PlaceId::OfMap(name), kind, {x, y}};
}

// Waters and towns around a river asked at the origin (distances in km, as the map's).
const ChoicePlace kAsked = Place(MapName::UNDEFINED, PhraseType::RIVIER_DE, 0, 0);
const ChoicePlace kRiverNear = Place(MapName::DOKKUM, PhraseType::RIVIER_DE, 5, 0);
const ChoicePlace kRiverFar = Place(MapName::SNEEK, PhraseType::RIVIER, 90, 0);
const ChoicePlace kRiverMid = Place(MapName::HARLINGEN, PhraseType::RIVIER_HET, 0, 40);
const ChoicePlace kCanalNear = Place(MapName::FRANEKER, PhraseType::KANAAL_HET, 1, 1);
const ChoicePlace kCanalFar = Place(MapName::DRACHTEN, PhraseType::KANAAL_DE, 200, 0);
const ChoicePlace kTownNear = Place(MapName::BOLSWARD, PhraseType::PLAATS, 0, 1);
const ChoicePlace kLakeNear = Place(MapName::HEERENVEEN, PhraseType::MEER, 2, 0);
const std::vector<ChoicePlace> kAll = {kTownNear,  kRiverFar,  kCanalFar, kLakeNear,
                                       kRiverNear, kCanalNear, kRiverMid, kAsked};

std::vector<PlaceId> Ids(std::initializer_list<ChoicePlace> places) {
  std::vector<PlaceId> ids;
  for (const ChoicePlace& p : places) ids.push_back(p.place);
  return ids;
}

TEST(WrongChoices, OfTheSameKindOnlyConfusedFirstThenTheSameSortNearestFirst) {
  struct Case {
    std::string what;
    std::vector<std::pair<ChoicePlace, ChoicePlace>> confused;  // asked, answered
    size_t count;
    std::vector<PlaceId> expected;
  };
  const std::vector<Case> cases = {
      {"rivers before canals, nearest first; no town, no lake",
       {},
       3,
       Ids({kRiverNear, kRiverMid, kRiverFar})},
      {"then canals, nearest first", {}, 5, Ids({kRiverNear, kRiverMid, kRiverFar, kCanalNear, kCanalFar})},
      {"never another kind, though fewer",
       {},
       9,
       Ids({kRiverNear, kRiverMid, kRiverFar, kCanalNear, kCanalFar})},
      {"a place mixed up with it comes first, either way round",
       {{kAsked, kCanalFar}, {kRiverFar, kAsked}, {kRiverFar, kAsked}},
       3,
       Ids({kRiverFar, kCanalFar, kRiverNear})},
      {"a confusion with a place of another kind offers nothing",
       {{kAsked, kTownNear}},
       2,
       Ids({kRiverNear, kRiverMid})},
      {"confusions between two others do not count", {{kRiverFar, kCanalFar}}, 1, Ids({kRiverNear})},
      {"none asked for", {}, 0, {}},
  };
  for (const Case& c : cases) {
    ConfusionList confusions;
    for (const auto& [asked, answered] : c.confused) confusions.Note(asked.place, answered.place, 15, Day(0));
    EXPECT_EQ(WrongChoices(kAsked, kAll, confusions, c.count), c.expected) << c.what;
  }
}

TEST(WrongChoices, AlikeKindsOnlyAndEachCandidateOnce) {
  const ChoicePlace capital = Place(MapName::LEEUWARDEN, PhraseType::HOOFDSTAD, 0, 0);
  const ChoicePlace otherCapital = Place(MapName::ASSEN, PhraseType::HOOFDSTAD, 80, 0);
  const ChoicePlace asked = Place(MapName::SNEEK, PhraseType::PLAATS, 10, 0);
  const ChoicePlace city = Place(MapName::GRONINGENSTAD, PhraseType::STAD, 50, 0);
  const ChoicePlace town = Place(MapName::DOKKUM, PhraseType::PLAATS, 20, 0);
  const ChoicePlace province = Place(MapName::FRIESLAND, PhraseType::PROVINCIE, 1, 0);
  // Towns and cities are one sort: by distance alone, each once, never the asked place.
  EXPECT_EQ(WrongChoices(asked, {city, province, town, town, asked}, {}), Ids({town, city}));
  // A capital is asked among capitals only.
  EXPECT_EQ(WrongChoices(capital, {city, province, town, otherCapital}, {}), Ids({otherCapital}));
  // Provinces are alike only to provinces.
  const ChoicePlace other = Place(MapName::GRONINGEN, PhraseType::PROVINCIE, 60, 0);
  EXPECT_EQ(WrongChoices(province, {capital, other, town}, {}), Ids({other}));
  // A position that is no number comes last.
  const ChoicePlace lost = Place(MapName::BOLSWARD, PhraseType::PLAATS, std::nanf(""), 0);
  EXPECT_EQ(WrongChoices(asked, {lost, city}, {}), Ids({city, lost}));
}

}  // namespace
