#include <gtest/gtest.h>

#include "rules/quiz/QuestionCatalogue.h"
#include "rules/typing/OtherNames.h"
#include "rules/typing/TypedNameMatcher.h"

namespace {

using Place = TypedNameMatcher::Place;
using Verdict = TypedNameMatcher::Verdict;

const Place kLeeuwarden{MapName::LEEUWARDEN, "Leeuwarden"};
const Place kDenBosch{MapName::DENBOSCH, "'s-Hertogenbosch"};
const Place kDenHaag{MapName::DENHAAG, "Den Haag"};
const Place kFriesland{MapName::FRIESLAND, "Friesland"};
const Place kIJsselmeer{MapName::IJSSELMEER, "IJsselmeer"};
const Place kMeerkoet{MapName::CUSTOM, "De Meerkoet"};

const char* Name(Verdict v) {
  switch (v) {
    case Verdict::Right:
      return "Right";
    case Verdict::Forgiven:
      return "Forgiven";
    case Verdict::Wrong:
      return "Wrong";
    case Verdict::Nothing:
      return "Nothing";
  }
  return "?";
}

std::vector<Place> CataloguePlaces() {
  std::vector<Place> places;
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    for (const QuestionPtr& q : QuestionCatalogue::Get(static_cast<QuestionCatalogue::Table>(t)))
      places.push_back({q->mapAnswer, q->name});
  }
  return places;
}

}  // namespace

TEST(TypedNameMatcher, RightForgivenAndRefusedAnswers) {
  // A player's own place one letter from a catalogue place.
  const TypedNameMatcher matcher({kMeerkoet, {MapName::CUSTOM, "Leeuwardem"}});
  struct Case {
    Place asked;
    const char* typed;
    Verdict verdict;
    const char* otherPlace = "";
  } cases[] = {
      // As the catalogue spells it.
      {kLeeuwarden, "Leeuwarden", Verdict::Right},
      {kLeeuwarden, "leeuwarden", Verdict::Right},
      {kLeeuwarden, "  LEEUWARDEN ", Verdict::Right},
      {kDenBosch, "'s-Hertogenbosch", Verdict::Right},
      {kIJsselmeer, "ijsselmeer", Verdict::Right},
      {{MapName::GRONINGENSTAD, "Groningen"}, "Groningen", Verdict::Right},  // also a province's name
      {kMeerkoet, "de meerkoet", Verdict::Right},
      // Apostrophes, hyphens, blanks, dots and a leading article.
      {kDenBosch, "\u2019s-Hertogenbosch", Verdict::Forgiven},
      {kDenBosch, "s Hertogenbosch", Verdict::Forgiven},
      {kDenBosch, "Hertogenbosch", Verdict::Forgiven},
      {kDenHaag, "Den  Haag", Verdict::Forgiven},
      {kDenHaag, "DenHaag", Verdict::Forgiven},
      {{MapName::NOORDHOLLAND, "Noord-Holland"}, "Noord Holland", Verdict::Forgiven},
      {{MapName::NOORDHOLLAND, "Noord-Holland"}, "noordholland", Verdict::Forgiven},
      {{MapName::TGOOI, "'t Gooi"}, "Het Gooi", Verdict::Forgiven},
      {{MapName::TGOOI, "'t Gooi"}, "Gooi", Verdict::Forgiven},
      {kIJsselmeer, "Het IJsselmeer", Verdict::Forgiven},
      {{MapName::SINTPHILIPSLAND, "Sint Philipsland"}, "St. Philipsland", Verdict::Forgiven},
      {{MapName::STADSKANAALPLAATS, "Stadskanaal (plaats)"}, "Stadskanaal", Verdict::Forgiven},
      {kMeerkoet, "Meerkoet", Verdict::Forgiven},
      {{MapName::ZWOLLE, "Zwolle"}, "Zwolle!", Verdict::Forgiven},
      // Accents and "ij" for "y".
      {kFriesland, "Fryslan", Verdict::Forgiven},
      {{MapName::ZWOLLE, "Zwolle"}, "Zwólle", Verdict::Forgiven},
      {kIJsselmeer, "Ysselmeer", Verdict::Forgiven},
      {{MapName::NIJMEGEN, "Nijmegen"}, "Nymegen", Verdict::Forgiven},
      {{MapName::CUIJK, "Cuijk"}, "Cuyk", Verdict::Forgiven},
      // Other names.
      {kDenBosch, "Den Bosch", Verdict::Forgiven},
      {kDenBosch, "den bosch", Verdict::Forgiven},
      {kDenHaag, "'s-Gravenhage", Verdict::Forgiven},
      {kFriesland, "Fryslân", Verdict::Forgiven},
      {kLeeuwarden, "Ljouwert", Verdict::Forgiven},
      {{MapName::SCHIERMONNIKOOG, "Schiermonnikoog"}, "Skiermuntseach", Verdict::Forgiven},
      {{MapName::HEERENVEEN, "Heerenveen"}, "Hearrenfean", Verdict::Forgiven},
      {{MapName::CAPELLEAANDEIJSSEL, "Capelle aan den IJssel"}, "Capelle", Verdict::Forgiven},
      // One slip in a name of eight letters or more.
      {kLeeuwarden, "Leeuwaarden", Verdict::Forgiven},
      {{MapName::AMSTERDAM, "Amsterdam"}, "Amsetrdam", Verdict::Forgiven},
      {{MapName::FRANEKER, "Franeker"}, "Franeler", Verdict::Forgiven},
      {{MapName::SCHIERMONNIKOOG, "Schiermonnikoog"}, "Schiermonikoog", Verdict::Forgiven},
      {{MapName::GRONINGENSTAD, "Groningen"}, "Groningn", Verdict::Forgiven},
      {kDenHaag, "'s-Gravenhge", Verdict::Forgiven},  // in an other name too
      {kMeerkoet, "De Meerkoot", Verdict::Forgiven},
      // Refused: a slip in a short name, two slips, nothing typed.
      {{MapName::ZWOLLE, "Zwolle"}, "Zwole", Verdict::Wrong},
      {{MapName::SNEEK, "Sneek"}, "Snek", Verdict::Wrong},
      {{MapName::HAARLEM, "Haarlem"}, "Harlem", Verdict::Wrong},
      {{MapName::NIJMEGEN, "Nijmegen"}, "Nijmegn", Verdict::Forgiven},  // eight letters as written
      {kLeeuwarden, "Leuwardn", Verdict::Wrong},
      {kDenHaag, "Haagse", Verdict::Wrong},
      {kDenHaag, "", Verdict::Nothing},
      {kDenHaag, " - ", Verdict::Nothing},
      // Refused: another place's name, in any spelling, and what one slip would make of one.
      {{MapName::DOKKUM, "Dokkum"}, "Drachten", Verdict::Wrong, "Drachten"},
      {{MapName::SNEEK, "Sneek"}, "ljouwert", Verdict::Wrong, "Leeuwarden"},
      {{MapName::AMSTERDAMRIJNKANAAL, "Amsterdam-Rijnkanaal"}, "Amsterdam", Verdict::Wrong, "Amsterdam"},
      {{MapName::ALMEREBUITEN, "Almere-Buiten"}, "Almere", Verdict::Wrong, "Almere"},
      {{MapName::DELFT, "Delft"}, "den haag", Verdict::Wrong, "Den Haag"},
      {{MapName::NIEUWEMAAS, "Nieuwe Maas"}, "Oude Maas", Verdict::Wrong, "Oude Maas"},
      {{MapName::OOSTERSCHELDE, "Oosterschelde"}, "Westerschelde", Verdict::Wrong, "Westerschelde"},
      {{MapName::FRIESLAND, "Friesland"}, "West-Friesland", Verdict::Wrong, "West-Friesland"},
      {{MapName::MARKERMEER, "Markermeer"}, "Ijsselmeer", Verdict::Wrong, "IJsselmeer"},
      {{MapName::HOOGEVEENSEVAART, "Hoogeveensche Vaart"}, "Hoogeveen", Verdict::Wrong, "Hoogeveen"},
      {{MapName::KAPELLE, "Kapelle"}, "Capelle", Verdict::Wrong, "Capelle aan den IJssel"},  // an other name
      {{MapName::CAPELLEAANDEIJSSEL, "Capelle aan den IJssel"}, "Kapelle", Verdict::Wrong, "Kapelle"},
      {{MapName::LEUSDEN, "Leusden"}, "Heusden", Verdict::Wrong, "Heusden"},
      {{MapName::DEBILT, "De Bilt"}, "De Bildt", Verdict::Wrong, "Het Bildt"},
      {kLeeuwarden, "leeuwardem", Verdict::Wrong, "Leeuwardem"},
      {kLeeuwarden, "Leeuwarde", Verdict::Wrong},  // one slip from both
  };
  for (const Case& c : cases) {
    const TypedNameMatcher::Judgement judged = matcher.Judge(c.typed, c.asked);
    EXPECT_STREQ(Name(judged.verdict), Name(c.verdict)) << "'" << c.typed << "' for " << c.asked.name;
    EXPECT_EQ(judged.otherPlace, c.otherPlace) << "'" << c.typed << "' for " << c.asked.name;
  }
}

TEST(TypedNameMatcher, NeverTakesAnotherCataloguePlaceThatOneSlipWouldReach) {
  const TypedNameMatcher matcher;
  const std::vector<Place> places = CataloguePlaces();
  int nearPairs = 0;
  for (const Place& asked : places) {
    ASSERT_EQ(matcher.Judge(asked.name, asked).verdict, Verdict::Right) << asked.name;
    const TypedName key = TypedName::Of(asked.name);
    for (const Place& other : places) {
      const TypedName otherKey = TypedName::Of(other.name);
      if (other.map == asked.map || otherKey.Matches(key) || !otherKey.WithinOneSlipOf(key)) continue;
      ++nearPairs;
      EXPECT_FALSE(matcher.Judge(other.name, asked).IsRight()) << other.name << " for " << asked.name;
    }
  }
  // The catalogue has such pairs ("Eem" and "Eems"), so the rule is put to the test.
  EXPECT_GT(nearPairs, 0);
}

TEST(TypedNameMatcher, OtherNamesNameTheirOwnPlaceAndNoOther) {
  const TypedNameMatcher matcher;
  const std::vector<Place> places = CataloguePlaces();
  for (MapName map : OtherNames::Places()) {
    const Place* own = nullptr;
    for (const Place& p : places) own = own ? own : (p.map == map ? &p : nullptr);
    ASSERT_NE(own, nullptr) << "no catalogue place for " << static_cast<int>(map);
    for (std::string_view other : OtherNames::Of(map)) {
      EXPECT_TRUE(matcher.Judge(other, *own).IsRight()) << other;
      for (const Place& p : places) {
        if (p.map == map) continue;
        EXPECT_FALSE(TypedName::Of(other).Matches(TypedName::Of(p.name))) << other << " is " << p.name;
      }
    }
  }
}

TEST(TypedName, KeysAndSlips) {
  EXPECT_EQ(TypedName::Of("'s-Hertogenbosch").key, "hertogenbosch");
  EXPECT_EQ(TypedName::Of("Capelle aan den IJssel").key, "capelleaandenyssel");
  EXPECT_EQ(TypedName::Of("Fryslân").letters, 7u);
  EXPECT_EQ(TypedName::Of("Den Haag").letters, 4u) << "the article aside";
  EXPECT_EQ(TypedName::Of("Den Haag").fullKey, "denhaag");
  EXPECT_EQ(TypedName::Of("De").key, "de") << "an article alone is the name";
  EXPECT_EQ(TypedName::Of("Ελλάδα").key, "");
  for (auto [a, b, near] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
           {"abcd", "abcd", true},
           {"abcd", "abed", true},
           {"abcd", "abdc", true},
           {"abcd", "bacd", true},
           {"abcd", "abc", true},
           {"abcd", "bcd", true},
           {"abcd", "abxcd", true},
           {"abcd", "acbd", true},
           {"abcd", "badc", false},
           {"abcd", "ab", false},
           {"abcd", "xbcy", false},
           {"", "a", true},
       }) {
    EXPECT_EQ(WithinOneSlip(a, b), near) << a << " " << b;
    EXPECT_EQ(WithinOneSlip(b, a), near) << b << " " << a;
  }
}
