#include <gtest/gtest.h>

#include <set>

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/quiz/QuestionCatalogue.h"
#include "rules/quiz/QuestionPhrase.h"
#include "rules/quiz/Questionnaire.h"

namespace {
using Table = QuestionCatalogue::Table;

const std::vector<QuestionPtr>& Of(Table table) { return QuestionCatalogue::Get(table); }

QuestionPtr Find(Table table, std::string_view name, int nth = 0) {
  for (const auto& q : Of(table)) {
    if (q->name == name && nth-- == 0) return q;
  }
  return nullptr;
}
}  // namespace

TEST(QuestionCatalogue, TableSizesAndDifficulties) {
  struct Case {
    Table table;
    int size, diff0, diff1, diff2;
  } cases[] = {
      {Table::WaarProvincies, 12, 0, 12, 0},
      {Table::WaarHoofdstadProvincie, 22, 0, 12, 10},
      {Table::WaarGroteStedenNederland, 22, 0, 12, 10},
      {Table::WaarFrieslandSteden, 38, 0, 12, 26},
      {Table::WaarGroningenSteden, 42, 3, 17, 22},
      {Table::WaarDrentheSteden, 32, 0, 22, 10},
      {Table::WaarOverijsselPlaatsen, 26, 6, 13, 7},
      {Table::WaarFlevolandPlaatsen, 24, 0, 11, 13},
      {Table::WaarUtrechtPlaatsen, 36, 0, 20, 16},
      {Table::WaarGelderlandPlaatsen, 35, 0, 18, 17},
      {Table::WaarNoordHollandPlaatsen, 41, 2, 20, 19},
      {Table::WaarZuidHollandPlaatsen, 49, 5, 18, 26},
      {Table::WaarZeelandPlaatsen, 41, 11, 24, 6},
      {Table::WaarNoordBrabantPlaatsen, 43, 0, 13, 30},
      {Table::WaarLimburgPlaatsen, 41, 13, 13, 15},
      {Table::WaarWaterenNederland, 48, 0, 24, 24},
  };
  int total = 0;
  for (const auto& c : cases) {
    const auto& questions = Of(c.table);
    int counts[3] = {0, 0, 0};
    for (const auto& q : questions) {
      ASSERT_GE(q->presetDifficulty, 0);
      ASSERT_LE(q->presetDifficulty, 2);
      ++counts[q->presetDifficulty];
    }
    const std::string name(QuestionCatalogue::TableName(c.table));
    EXPECT_EQ(static_cast<int>(questions.size()), c.size) << name;
    EXPECT_EQ(counts[0], c.diff0) << name;
    EXPECT_EQ(counts[1], c.diff1) << name;
    EXPECT_EQ(counts[2], c.diff2) << name;
    total += static_cast<int>(questions.size());
  }
  EXPECT_EQ(total, 552);
}

TEST(QuestionCatalogue, EveryDerivedMapNameExists) {
  for (const auto& error : QuestionCatalogue::DataErrors()) ADD_FAILURE() << error;
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    for (const auto& q : Of(static_cast<Table>(t))) {
      EXPECT_NE(q->mapAnswer, MapName::UNDEFINED) << q->name;
      EXPECT_NE(q->mapAnswer, MapName::CUSTOM) << q->name;
    }
  }
}

TEST(QuestionCatalogue, DerivedMapNameKeepsOnlyLetters) {
  struct Case {
    const char* name;
    const char* text;
    MapName map;
  } cases[] = {{"Den Haag", "DENHAAG", MapName::DENHAAG},
               {"'t Gooi", "TGOOI", MapName::TGOOI},
               {"Amsterdam-Rijnkanaal ", "AMSTERDAMRIJNKANAAL", MapName::AMSTERDAMRIJNKANAAL},
               {"Stadskanaal (plaats)", "STADSKANAALPLAATS", MapName::STADSKANAALPLAATS},
               {"IJsselmeer", "IJSSELMEER", MapName::IJSSELMEER},
               {"St. Pietersberg", "STPIETERSBERG", MapName::UNDEFINED},
               {"Denekamp", "DENEKAMP", MapName::UNDEFINED},  // so its row names DENNEKAMP
               {"", "", MapName::UNDEFINED}};
  for (const auto& c : cases) {
    EXPECT_EQ(QuestionCatalogue::DerivedMapNameText(c.name), c.text);
    EXPECT_EQ(QuestionCatalogue::DefaultMapName(c.name), c.map) << c.name;
  }
}

TEST(QuestionCatalogue, SpecialRows) {
  struct Case {
    Table table;
    const char* name;
    MapName map;
    PhraseType type;
    int diff;
  } cases[] = {
      {Table::WaarUtrechtPlaatsen, "Amsterdam-Rijnkanaal ", MapName::AMSTERDAMRIJNKANAAL,
       PhraseType::WATER_HET, 1},
      {Table::WaarWaterenNederland, "Amsterdam-Rijnkanaal ", MapName::AMSTERDAMRIJNKANAAL,
       PhraseType::WATER_HET, 1},
      {Table::WaarGelderlandPlaatsen, "Amsterdam-Rijnkanaal", MapName::AMSTERDAMRIJNKANAAL,
       PhraseType::KANAAL_HET, 2},
      {Table::WaarLimburgPlaatsen, "Nederweert", MapName::NEDERWEERT, PhraseType::PLAATS, 0},
      {Table::WaarLimburgPlaatsen, "Kanaal Wessem-Nederweert", MapName::WESSEMNEDERWEERT,
       PhraseType::KANAAL_HET, 2},
      {Table::WaarFlevolandPlaatsen, "Swifterbant", MapName::SWIFTERBAND, PhraseType::PLAATS, 2},
      {Table::WaarNoordHollandPlaatsen, "Zaanstad", MapName::ZAANSTAD, PhraseType::REGIO, 0},
      {Table::WaarZeelandPlaatsen, "Krabbendijke", MapName::KRABBENDIJKE, PhraseType::PLAATS, 0},
      {Table::WaarOverijsselPlaatsen, "Denekamp", MapName::DENNEKAMP, PhraseType::PLAATS, 0},
      {Table::WaarGroningenSteden, "Wildervank", MapName::WILDERVANKKANAAL, PhraseType::KANAAL_HET, 2},
      {Table::WaarGroningenSteden, "Zuidhorn", MapName::ZUIDHORN, PhraseType::PLAATS, 2},
      {Table::WaarGroningenSteden, "Stadskanaal (kanaal)", MapName::STADSKANAALWATER, PhraseType::KANAAL_HET,
       2},
      {Table::WaarNoordBrabantPlaatsen, "Markiezaatsmeer", MapName::MARKIESZAATSMEER, PhraseType::MEER_HET,
       2},
      {Table::WaarGelderlandPlaatsen, "Elst", MapName::ELST, PhraseType::PLAATS, 2},
      {Table::WaarHoofdstadProvincie, "'s-Hertogenbosch", MapName::DENBOSCH, PhraseType::HOOFDSTAD, 1},
      {Table::WaarHoofdstadProvincie, "Rotterdam", MapName::ROTTERDAM, PhraseType::STAD, 2},
      {Table::WaarFrieslandSteden, "Leeuwarden", MapName::LEEUWARDEN, PhraseType::STAD, 1},
      {Table::WaarWaterenNederland, "Waal", MapName::WAAL, PhraseType::RIVIER_DE, 1},
      {Table::WaarProvincies, "Zeeland", MapName::ZEELAND, PhraseType::PROVINCIE, 1},
  };
  for (const auto& c : cases) {
    const QuestionPtr q = Find(c.table, c.name);
    ASSERT_TRUE(q) << c.name;
    EXPECT_EQ(q->mapAnswer, c.map) << c.name;
    EXPECT_EQ(q->phraseType, c.type) << c.name;
    EXPECT_EQ(q->presetDifficulty, c.diff) << c.name;
  }
  EXPECT_FALSE(Find(Table::WaarUtrechtPlaatsen, "Amsterdam-Rijnkanaal"));  // only with the space
}

TEST(QuestionCatalogue, DoubledRowsAreSeparateEqualQuestions) {
  struct Case {
    Table table;
    const char* name;
  } cases[] = {{Table::WaarUtrechtPlaatsen, "Houten"},
               {Table::WaarUtrechtPlaatsen, "Wijk bij Duurstede"},
               {Table::WaarLimburgPlaatsen, "Susteren"}};
  for (const auto& c : cases) {
    const QuestionPtr first = Find(c.table, c.name, 0);
    const QuestionPtr second = Find(c.table, c.name, 1);
    ASSERT_TRUE(first && second) << c.name;
    EXPECT_NE(first, second);
    EXPECT_FALSE(Find(c.table, c.name, 2)) << c.name;
    EXPECT_EQ(first->mapAnswer, second->mapAnswer);
    EXPECT_EQ(first->presetDifficulty, second->presetDifficulty);
    EXPECT_EQ(first->phraseType, second->phraseType);
  }
}

TEST(QuestionCatalogue, BigCitiesDifferFromCapitalsOnlyInRowsEightToTen) {
  const auto& capitals = Of(Table::WaarHoofdstadProvincie);
  const auto& cities = Of(Table::WaarGroteStedenNederland);
  ASSERT_EQ(capitals.size(), cities.size());
  for (size_t i = 0; i < capitals.size(); ++i) {
    const Question& a = *capitals[i];
    const Question& b = *cities[i];
    EXPECT_NE(capitals[i], cities[i]);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.presetDifficulty, b.presetDifficulty);
    EXPECT_EQ(a.phraseType, b.phraseType);
    EXPECT_EQ(a.mapAnswer, b.mapAnswer);
    const bool sameFlags =
        a.choicePanelAtLeft == b.choicePanelAtLeft && a.choicePanelAtLow == b.choicePanelAtLow;
    EXPECT_EQ(sameFlags, i < 7 || i > 9) << a.name;
  }
  // Den Haag: LOWLEFT against UPLEFT; 's-Hertogenbosch and Arnhem: LOWRIGHT against UPRIGHT.
  EXPECT_FALSE(capitals[7]->choicePanelAtLow);
  EXPECT_FALSE(capitals[7]->choicePanelAtLeft);
  EXPECT_TRUE(cities[7]->choicePanelAtLow);
  EXPECT_FALSE(cities[7]->choicePanelAtLeft);
  for (size_t i : {8u, 9u}) {
    EXPECT_TRUE(capitals[i]->choicePanelAtLeft);
    EXPECT_FALSE(capitals[i]->choicePanelAtLow);
    EXPECT_TRUE(cities[i]->choicePanelAtLeft);
    EXPECT_TRUE(cities[i]->choicePanelAtLow);
  }
}

TEST(QuestionCatalogue, EachQuestionnaireGetsItsSharedTable) {
  struct Case {
    QuestionName name;
    Table table;
  } cases[] = {
      {QuestionName::WAAR_PROVINCIES, Table::WaarProvincies},
      {QuestionName::WAAR_HOOFDSTAD_PROVINCIE, Table::WaarHoofdstadProvincie},
      {QuestionName::WAAR_FRIESLAND, Table::WaarFrieslandSteden},
      {QuestionName::WAAR_GRONINGEN, Table::WaarGroningenSteden},
      {QuestionName::WAAR_DRENTHE, Table::WaarDrentheSteden},
      {QuestionName::WAAR_OVERIJSSEL, Table::WaarOverijsselPlaatsen},
      {QuestionName::WAAR_FLEVOLAND, Table::WaarFlevolandPlaatsen},
      {QuestionName::WAAR_UTRECHT, Table::WaarUtrechtPlaatsen},
      {QuestionName::WAAR_UTRECHT_L2, Table::WaarProvincies},
      {QuestionName::WAAR_GELDERLAND, Table::WaarGelderlandPlaatsen},
      {QuestionName::WAAR_NOORDHOLLAND, Table::WaarNoordHollandPlaatsen},
      {QuestionName::WAAR_ZEELAND, Table::WaarZeelandPlaatsen},
      {QuestionName::WAAR_LIMBURG, Table::WaarLimburgPlaatsen},
      {QuestionName::WAAR_NOORDBRABANT, Table::WaarNoordBrabantPlaatsen},
      {QuestionName::WAAR_ZUIDHOLLAND, Table::WaarZuidHollandPlaatsen},
      {QuestionName::WAAR_WATEREN_NEDERLAND, Table::WaarWaterenNederland},
      {QuestionName::WAAR_GROTESTEDEN_NEDERLAND, Table::WaarGroteStedenNederland},
      {static_cast<QuestionName>(99), Table::WaarProvincies},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(&Questionnaire::GetQuestionList(c.name), &Of(c.table)) << ToString(c.name);
  }
  // The same objects every time.
  EXPECT_EQ(Of(Table::WaarFrieslandSteden).front(), Of(Table::WaarFrieslandSteden).front());
}

// A topography trainer teaches names: each of these places is spelled as in Dutch in every
// table that asks it, and answers to the same place as before.
TEST(QuestionCatalogue, PlaceNamesAreSpelledAsInDutch) {
  struct Case {
    MapName map;
    const char* name;
    int tables;  // how many tables ask the place
  } cases[] = {
      {MapName::ZAANSTAD, "Zaanstad", 1},
      {MapName::NEDERWEERT, "Nederweert", 1},
      {MapName::DENNEKAMP, "Denekamp", 1},
      {MapName::KRABBENDIJKE, "Krabbendijke", 1},
      {MapName::IJSSELMUIDEN, "IJsselmuiden", 1},
      {MapName::TWENTEKANAAL, "Twentekanaal", 3},
      {MapName::EELDEPATERSWOLDE, "Eelde-Paterswolde", 1},
      {MapName::NOORDWILLEMSVAART, "Noord-Willemsvaart", 2},
      {MapName::ZUIDBEVELAND, "Zuid-Beveland", 1},
      {MapName::NOORDBEVELAND, "Noord-Beveland", 1},
      {MapName::ZEEUWSVLAANDEREN, "Zeeuws-Vlaanderen", 1},
      {MapName::SCHELDERIJNKANAAL, "Schelde-Rijnkanaal", 3},
      {MapName::REEUWIJKSEPLASSEN, "Reeuwijkse Plassen", 1},
      {MapName::WESSEMNEDERWEERT, "Kanaal Wessem-Nederweert", 1},
      {MapName::HOOGEVEENSEVAART, "Hoogeveense Vaart", 2},
      {MapName::VERLENGDEHOOGEVEENSEVAART, "Verlengde Hoogeveense Vaart", 2},
      {MapName::HARINXKANAAL, "Van Harinxmakanaal", 1},
  };
  for (const auto& c : cases) {
    int found = 0;
    for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
      for (const auto& q : Of(static_cast<Table>(t))) {
        if (q->mapAnswer != c.map) continue;
        ++found;
        EXPECT_EQ(q->name, c.name) << QuestionCatalogue::TableName(static_cast<Table>(t));
      }
    }
    EXPECT_EQ(found, c.tables) << c.name;
  }
}

// The article and the noun of a question follow the kind of place.
TEST(QuestionCatalogue, QuestionsUseTheArticleAndNounOfTheirPlace) {
  using enum PhraseType;
  const Table fr = Table::WaarFrieslandSteden, dr = Table::WaarDrentheSteden,
              ov = Table::WaarOverijsselPlaatsen, fl = Table::WaarFlevolandPlaatsen,
              ut = Table::WaarUtrechtPlaatsen, ge = Table::WaarGelderlandPlaatsen,
              nh = Table::WaarNoordHollandPlaatsen, zh = Table::WaarZuidHollandPlaatsen,
              ze = Table::WaarZeelandPlaatsen, nb = Table::WaarNoordBrabantPlaatsen,
              li = Table::WaarLimburgPlaatsen, wa = Table::WaarWaterenNederland;
  struct Case {
    const char* name;
    std::vector<Table> tables;
    PhraseType type;
    const char* where;
    const char* which;
  } cases[] = {
      // clang-format off
      {"Veluwemeer", {ge, fl}, MEER_HET, "Waar is het Veluwemeer?", "Welk meer is dit?"},
      {"Twentekanaal", {ge, ov, wa}, KANAAL_HET, "Waar is het Twentekanaal?", "Welk kanaal is dit?"},
      {"Maas-Waalkanaal", {ge}, KANAAL_HET, "Waar is het Maas-Waalkanaal?", "Welk kanaal is dit?"},
      {"Amsterdam-Rijnkanaal", {ge, nh}, KANAAL_HET, "Waar is het Amsterdam-Rijnkanaal?", "Welk kanaal is dit?"},
      {"Wolderwijd", {ge}, MEER_HET, "Waar is het Wolderwijd?", "Welk meer is dit?"},
      {"Lek", {zh, ut, wa}, RIVIER_DE, "Waar is de Lek?", "Welke rivier is dit?"},
      {"Haringvliet", {zh, wa}, WATER_HET, "Waar is het Haringvliet?", "Welk water is dit?"},
      {"Volkerak", {nb}, WATER_HET, "Waar is het Volkerak?", "Welk water is dit?"},
      {"Hollands Diep", {zh, nb, wa}, WATER_HET, "Waar is het Hollands Diep?", "Welk water is dit?"},
      {"Oosterschelde", {ze, wa}, WATER_DE, "Waar is de Oosterschelde?", "Welk water is dit?"},
      {"Westerschelde", {ze, wa}, WATER_DE, "Waar is de Westerschelde?", "Welk water is dit?"},
      {"Veerse Meer", {ze}, MEER_HET, "Waar is het Veerse Meer?", "Welk meer is dit?"},
      {"Markiezaatsmeer", {nb}, MEER_HET, "Waar is het Markiezaatsmeer?", "Welk meer is dit?"},
      {"Loosdrechtse Plassen", {nh, ut}, WATERS_DE, "Waar zijn de Loosdrechtse Plassen?", "Welk water is dit?"},
      {"Reeuwijkse Plassen", {zh}, WATERS_DE, "Waar zijn de Reeuwijkse Plassen?", "Welk water is dit?"},
      {"Oostvaardersplassen", {fl, wa}, WATERS_DE, "Waar zijn de Oostvaardersplassen?", "Welk water is dit?"},
      {"Eemmeer", {ut, wa, fl}, MEER_HET, "Waar is het Eemmeer?", "Welk meer is dit?"},
      {"Kromme Rijn", {ut, wa}, RIVIER_DE, "Waar is de Kromme Rijn?", "Welke rivier is dit?"},
      {"Hollandse IJssel", {ut, wa}, RIVIER_DE, "Waar is de Hollandse IJssel?", "Welke rivier is dit?"},
      {"Oostelijke Mijnstreek", {li}, REGIO_DE, "Waar is de Oostelijke Mijnstreek?", "Welke regio is dit?"},
      {"Westelijke Mijnstreek", {li}, REGIO_DE, "Waar is de Westelijke Mijnstreek?", "Welke regio is dit?"},
      {"Achterhoek", {ge}, REGIO_DE, "Waar is de Achterhoek?", "Welke regio is dit?"},
      {"Hondsrug", {dr}, REGIO_DE, "Waar is de Hondsrug?", "Welke regio is dit?"},
      {"Biesbosch", {nb}, REGIO_DE, "Waar is de Biesbosch?", "Welke regio is dit?"},
      {"Maasvlakte", {zh}, REGIO_DE, "Waar is de Maasvlakte?", "Welke regio is dit?"},
      {"Alblasserwaard", {zh}, REGIO_DE, "Waar is de Alblasserwaard?", "Welke regio is dit?"},
      {"Baronie van Breda", {nb}, REGIO_DE, "Waar is de Baronie van Breda?", "Welke regio is dit?"},
      {"Meierij van 's-Hertogenbosch", {nb}, REGIO_DE, "Waar is de Meierij van 's-Hertogenbosch?", "Welke regio is dit?"},
      {"Maaskant", {nb}, REGIO_DE, "Waar is de Maaskant?", "Welke regio is dit?"},
      {"Grebbeberg", {ut}, REGIO_DE, "Waar is de Grebbeberg?", "Welke regio is dit?"},
      {"Noordoostpolder", {fl}, REGIO_DE, "Waar is de Noordoostpolder?", "Welke regio is dit?"},
      {"Westland", {zh}, REGIO_HET, "Waar is het Westland?", "Welke regio is dit?"},
      {"Land van Altena", {nb}, REGIO_HET, "Waar is het Land van Altena?", "Welke regio is dit?"},
      {"Mergelland", {li}, REGIO_HET, "Waar is het Mergelland?", "Welke regio is dit?"},
      {"Ellertsveld", {dr}, REGIO_HET, "Waar is het Ellertsveld?", "Welke regio is dit?"},
      {"Griend", {fr}, EILAND, "Waar is Griend?", "Hoe heet dit eiland?"},
      {"Noorderhaaks", {nh}, EILAND, "Waar is Noorderhaaks?", "Hoe heet dit eiland?"},
      // clang-format on
  };
  for (const auto& c : cases) {
    for (const Table table : c.tables) {
      SCOPED_TRACE(std::string(QuestionCatalogue::TableName(table)) + ": " + c.name);
      const QuestionPtr q = Find(table, c.name);
      ASSERT_TRUE(q);
      EXPECT_EQ(q->phraseType, c.type);
      EXPECT_EQ(Text::Format(QuestionPhrase::GetWherePhraseByType(q->phraseType), q->name), c.where);
      EXPECT_EQ(QuestionPhrase::GetWhichPhraseByType(q->phraseType), c.which);
    }
  }
}
