#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
      {Table::WaarHoofdstadProvincie, 27, 0, 13, 14},
      {Table::WaarGroteStedenNederland, 27, 0, 13, 14},
      {Table::WaarFrieslandSteden, 40, 0, 12, 28},
      {Table::WaarGroningenSteden, 42, 0, 19, 23},
      {Table::WaarDrentheSteden, 32, 0, 22, 10},
      {Table::WaarOverijsselPlaatsen, 29, 0, 13, 16},
      {Table::WaarFlevolandPlaatsen, 24, 0, 11, 13},
      {Table::WaarUtrechtPlaatsen, 37, 0, 20, 17},
      {Table::WaarGelderlandPlaatsen, 42, 0, 19, 23},
      {Table::WaarNoordHollandPlaatsen, 52, 0, 24, 28},
      {Table::WaarZuidHollandPlaatsen, 56, 0, 20, 36},
      {Table::WaarZeelandPlaatsen, 48, 0, 25, 23},
      {Table::WaarNoordBrabantPlaatsen, 50, 0, 13, 37},
      {Table::WaarLimburgPlaatsen, 44, 0, 17, 27},
      {Table::WaarWaterenNederland, 62, 0, 26, 36},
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
  EXPECT_EQ(total, 624);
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

TEST(QuestionCatalogue, ReadingKeepsGoodRowsAndNamesEachFaultByItsLine) {
  const auto read = QuestionCatalogue::Read(
      "\"Dokkum\" 1\n"                                                // 1: before any table
      "# a comment\n"                                                 // 2
      "WaarFrieslandSteden WAAR_FRIESLAND PLAATS\n"                   // 3
      "\"Dokkum\" 2 STAD UPRIGHT\n"                                   // 4
      "\"Tjeukemeer\" 2 MEER_HET =TJEUKERMEER was=\"Tjeukermeer\"\n"  // 5
      "\"Tholen\" 1 REGIO =THOLENGEBIED key=\"Tholen (gebied)\"\n"    // 6
      "\"Hollandse IJssel\" 1 RIVIER_DE was=\"IJssel\"@IJSSEL\n"      // 7
      "\"Nergens\" 1\n"                                               // 8: no such place
      "\"Dokkum\" 5\n"                                                // 9: no such difficulty
      "\"Dokkum\" 1 ROOD\n"                                           // 10: no such word
      "\"Dokkum 1\n"                                                  // 11: quote left open
      "\"Dokkum\" 1 =NERGENS\n"                                       // 12: no such answer
      "WaarFrieslandSteden WAAR_FRIESLAND PLAATS\n");                 // 13: twice
  const auto& rows = read.tables[static_cast<size_t>(Table::WaarFrieslandSteden)];
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->phraseType, PhraseType::STAD);
  EXPECT_EQ(rows[0]->presetDifficulty, 2);
  EXPECT_EQ(rows[1]->mapAnswer, MapName::TJEUKERMEER);
  EXPECT_EQ(rows[2]->name, "Tholen");
  EXPECT_EQ(rows[2]->storedName, "Tholen (gebied)");
  const auto& renames = read.renames[static_cast<size_t>(Table::WaarFrieslandSteden)];
  ASSERT_EQ(renames.size(), 2u);
  EXPECT_EQ(renames[0].from, "Tjeukermeer");
  EXPECT_EQ(renames[0].fromMap, MapName::TJEUKERMEER);
  EXPECT_EQ(renames[0].to, "Tjeukemeer");
  EXPECT_EQ(renames[1].fromMap, MapName::IJSSEL);
  EXPECT_EQ(renames[1].toMap, MapName::HOLLANDSEIJSSEL);

  std::vector<int> lines;
  for (const std::string& error : read.errors) {
    int line = 0;
    if (std::sscanf(error.c_str(), "catalogue line %d", &line) == 1) lines.push_back(line);
  }
  // The 15 tables the text lacks are named at its last line.
  EXPECT_EQ(read.errors.size(), 7u + 15u);
  EXPECT_EQ(std::vector<int>(lines.begin(), lines.begin() + 7), (std::vector<int>{1, 8, 9, 10, 11, 12, 13}));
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
      {Table::WaarUtrechtPlaatsen, "Amsterdam-Rijnkanaal", MapName::AMSTERDAMRIJNKANAAL,
       PhraseType::KANAAL_HET, 1},
      {Table::WaarWaterenNederland, "Amsterdam-Rijnkanaal", MapName::AMSTERDAMRIJNKANAAL,
       PhraseType::KANAAL_HET, 1},
      {Table::WaarLimburgPlaatsen, "Nederweert", MapName::NEDERWEERT, PhraseType::PLAATS, 2},
      {Table::WaarLimburgPlaatsen, "Kanaal Wessem-Nederweert", MapName::WESSEMNEDERWEERT,
       PhraseType::KANAAL_HET, 2},
      {Table::WaarFlevolandPlaatsen, "Swifterbant", MapName::SWIFTERBAND, PhraseType::PLAATS, 2},
      {Table::WaarNoordHollandPlaatsen, "Zaanstad", MapName::ZAANSTAD, PhraseType::GEMEENTE, 2},
      {Table::WaarZeelandPlaatsen, "Krabbendijke", MapName::KRABBENDIJKE, PhraseType::PLAATS, 2},
      {Table::WaarOverijsselPlaatsen, "Denekamp", MapName::DENNEKAMP, PhraseType::PLAATS, 2},
      {Table::WaarGroningenSteden, "Oosterdiep", MapName::WILDERVANKKANAAL, PhraseType::KANAAL_HET, 2},
      {Table::WaarGroningenSteden, "Zuidhorn", MapName::ZUIDHORN, PhraseType::PLAATS, 2},
      {Table::WaarNoordBrabantPlaatsen, "Markiezaatsmeer", MapName::MARKIESZAATSMEER, PhraseType::MEER_HET,
       2},
      {Table::WaarGelderlandPlaatsen, "Elst", MapName::ELST, PhraseType::PLAATS, 2},
      {Table::WaarHoofdstadProvincie, "'s-Hertogenbosch", MapName::DENBOSCH, PhraseType::HOOFDSTAD, 1},
      {Table::WaarHoofdstadProvincie, "Amsterdam", MapName::AMSTERDAM, PhraseType::HOOFDSTAD, 1},
      {Table::WaarHoofdstadProvincie, "Rotterdam", MapName::ROTTERDAM, PhraseType::STAD, 2},
      {Table::WaarFrieslandSteden, "Leeuwarden", MapName::LEEUWARDEN, PhraseType::STAD, 1},
      {Table::WaarFrieslandSteden, "Burgum", MapName::BERGUM, PhraseType::PLAATS, 2},
      {Table::WaarWaterenNederland, "Waal", MapName::WAAL, PhraseType::RIVIER_DE, 1},
      {Table::WaarProvincies, "Zeeland", MapName::ZEELAND, PhraseType::PROVINCIE, 1},
      // The Zuid-Holland stretches of the Rhine and the IJssel, not the Gelderse rivers.
      {Table::WaarZuidHollandPlaatsen, "Oude Rijn", MapName::OUDERIJN, PhraseType::RIVIER_DE, 1},
      {Table::WaarZuidHollandPlaatsen, "Hollandse IJssel", MapName::HOLLANDSEIJSSEL, PhraseType::RIVIER_DE,
       1},
      {Table::WaarUtrechtPlaatsen, "Vecht", MapName::UTRECHTSEVECHT, PhraseType::RIVIER_DE, 1},
      {Table::WaarLimburgPlaatsen, "Maastricht", MapName::MAASTRICHT, PhraseType::STAD, 1},
      {Table::WaarLimburgPlaatsen, "Venlo", MapName::VENLO, PhraseType::STAD, 1},
      {Table::WaarNoordHollandPlaatsen, "Loosdrechtse Plassen", MapName::LOOSDRECHTSEPLASSEN,
       PhraseType::WATERS_DE, 1},
  };
  for (const auto& c : cases) {
    const QuestionPtr q = Find(c.table, c.name);
    ASSERT_TRUE(q) << c.name;
    EXPECT_EQ(q->mapAnswer, c.map) << c.name;
    EXPECT_EQ(q->phraseType, c.type) << c.name;
    EXPECT_EQ(q->presetDifficulty, c.diff) << c.name;
  }
  EXPECT_FALSE(Find(Table::WaarZuidHollandPlaatsen, "IJssel"));
  EXPECT_FALSE(Find(Table::WaarZuidHollandPlaatsen, "Rijn"));
  // They lie in Noord-Holland, so Utrecht does not ask them.
  EXPECT_FALSE(Find(Table::WaarUtrechtPlaatsen, "Loosdrechtse Plassen"));
}

// A question is known by its stored name: two of one table may show one name, but never
// share a stored name, and none stands twice.
TEST(QuestionCatalogue, EachTableKnowsAQuestionByOneStoredName) {
  for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
    std::set<std::string> seen;
    for (const auto& q : Of(static_cast<Table>(t))) {
      EXPECT_TRUE(seen.insert(Text::ToLower(q->storedName)).second)
          << QuestionCatalogue::TableName(static_cast<Table>(t)) << ": " << q->storedName;
    }
  }
  struct Case {
    Table table;
    const char* shown;
    const char* stored;
    MapName map;
  } cases[] = {
      {Table::WaarGroningenSteden, "Stadskanaal", "Stadskanaal (plaats)", MapName::STADSKANAALPLAATS},
      {Table::WaarGroningenSteden, "Stadskanaal", "Stadskanaal (kanaal)", MapName::STADSKANAALWATER},
      {Table::WaarZeelandPlaatsen, "Tholen", "Tholen", MapName::THOLEN},
      {Table::WaarZeelandPlaatsen, "Tholen", "Tholen (gebied)", MapName::THOLENGEBIED},
  };
  for (const auto& c : cases) {
    const auto& table = Of(c.table);
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&c](const QuestionPtr& q) { return q->mapAnswer == c.map; });
    ASSERT_NE(it, table.end()) << c.stored;
    EXPECT_EQ((*it)->name, c.shown);
    EXPECT_EQ((*it)->storedName, c.stored);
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

// A topography trainer teaches names: each of these places is asked in exactly these worlds,
// spelled as the municipality, Rijkswaterstaat or nl.wikipedia spell it.
TEST(QuestionCatalogue, TheWorldsAskThePlacesAPupilLearnsSpeltAsInDutch) {
  const Table pr = Table::WaarProvincies, ca = Table::WaarHoofdstadProvincie,
              bc = Table::WaarGroteStedenNederland, fr = Table::WaarFrieslandSteden,
              gr = Table::WaarGroningenSteden, dr = Table::WaarDrentheSteden,
              ov = Table::WaarOverijsselPlaatsen, fl = Table::WaarFlevolandPlaatsen,
              ut = Table::WaarUtrechtPlaatsen, ge = Table::WaarGelderlandPlaatsen,
              nh = Table::WaarNoordHollandPlaatsen, zh = Table::WaarZuidHollandPlaatsen,
              ze = Table::WaarZeelandPlaatsen, nb = Table::WaarNoordBrabantPlaatsen,
              li = Table::WaarLimburgPlaatsen, wa = Table::WaarWaterenNederland;
  (void)pr, (void)fl;
  struct Case {
    MapName map;
    const char* name;
    std::vector<Table> tables;
  } cases[] = {
      // clang-format off
      {MapName::TJEUKERMEER, "Tjeukemeer", {fr}},
      {MapName::NOORDHOLLANDSKANAAL, "Noordhollandsch Kanaal", {nh, wa}},
      {MapName::NIEUWESCHANS, "Bad Nieuweschans", {gr}},
      {MapName::WILDERVANKKANAAL, "Oosterdiep", {gr}},
      {MapName::AMSTERDAMRIJNKANAAL, "Amsterdam-Rijnkanaal", {ut, ge, nh, wa}},
      {MapName::NOORDWILLEMSVAART, "Noord-Willemskanaal", {dr, wa}},
      {MapName::DRENTSEHOOFDVAART, "Drentsche Hoofdvaart", {dr, wa}},
      {MapName::HOOGEVEENSEVAART, "Hoogeveensche Vaart", {dr, wa}},
      {MapName::VERLENGDEHOOGEVEENSEVAART, "Verlengde Hoogeveensche Vaart", {dr, wa}},
      {MapName::KANAALGENTTERNEUZEN, "Kanaal Gent-Terneuzen", {ze, wa}},
      {MapName::ALPHENAANDERIJN, "Alphen aan den Rijn", {zh}},
      {MapName::KRIMPENAANDEIJSSEL, "Krimpen aan den IJssel", {zh}},
      {MapName::SINTPIETERSBERG, "Sint-Pietersberg", {li}},
      {MapName::WANSUM, "Wanssum", {li}},
      {MapName::DRIEBERGEN, "Driebergen-Rijsenburg", {ut}},
      {MapName::BERGUM, "Burgum", {fr}},
      {MapName::ZAANSTAD, "Zaanstad", {nh}},
      {MapName::NEDERWEERT, "Nederweert", {li}},
      {MapName::DENNEKAMP, "Denekamp", {ov}},
      {MapName::KRABBENDIJKE, "Krabbendijke", {ze}},
      {MapName::IJSSELMUIDEN, "IJsselmuiden", {ov}},
      {MapName::TWENTEKANAAL, "Twentekanaal", {ov, ge, wa}},
      {MapName::EELDEPATERSWOLDE, "Eelde-Paterswolde", {dr}},
      {MapName::ZUIDBEVELAND, "Zuid-Beveland", {ze}},
      {MapName::NOORDBEVELAND, "Noord-Beveland", {ze}},
      {MapName::ZEEUWSVLAANDEREN, "Zeeuws-Vlaanderen", {ze}},
      {MapName::SCHELDERIJNKANAAL, "Schelde-Rijnkanaal", {ze, nb, wa}},
      {MapName::REEUWIJKSEPLASSEN, "Reeuwijkse Plassen", {zh}},
      {MapName::WESSEMNEDERWEERT, "Kanaal Wessem-Nederweert", {li}},
      {MapName::HARINXKANAAL, "Van Harinxmakanaal", {fr}},
      {MapName::MAASTRICHT, "Maastricht", {ca, bc, li}},
      {MapName::VENLO, "Venlo", {li}},
      {MapName::ROER, "Roer", {li, wa}},
      {MapName::GENNEP, "Gennep", {li}},
      {MapName::AMSTEL, "Amstel", {nh, wa}},
      {MapName::IJ, "IJ", {nh, wa}},
      {MapName::ZAAN, "Zaan", {nh, wa}},
      {MapName::HOOFDDORP, "Hoofddorp", {nh}},
      {MapName::MEDEMBLIK, "Medemblik", {nh}},
      {MapName::WEESP, "Weesp", {nh}},
      {MapName::NAARDEN, "Naarden", {nh}},
      {MapName::SCHAGEN, "Schagen", {nh}},
      {MapName::EDAM, "Edam", {nh}},
      {MapName::MARKEN, "Marken", {nh}},
      {MapName::KANAALWALCHEREN, "Kanaal door Walcheren", {ze}},
      {MapName::KANAALZUIDBEVELAND, "Kanaal door Zuid-Beveland", {ze}},
      {MapName::KAPELLE, "Kapelle", {ze}},
      {MapName::KRAMMER, "Krammer", {ze}},
      {MapName::SLUIS, "Sluis", {ze}},
      {MapName::OOSTERSCHELDEKERING, "Oosterscheldekering", {ze}},
      {MapName::ZEELANDBRUG, "Zeelandbrug", {ze}},
      {MapName::OUDERIJN, "Oude Rijn", {ut, zh, wa}},
      {MapName::HOLLANDSEIJSSEL, "Hollandse IJssel", {ut, zh, wa}},
      {MapName::NOORD, "Noord", {zh, wa}},
      {MapName::NIEUWEMERWEDE, "Nieuwe Merwede", {zh}},
      {MapName::SCHOONHOVEN, "Schoonhoven", {zh}},
      {MapName::LEERDAM, "Leerdam", {ut}},
      {MapName::MIDDELHARNIS, "Middelharnis", {zh}},
      {MapName::LISSE, "Lisse", {zh}},
      {MapName::BOLLENSTREEK, "Bollenstreek", {zh}},
      {MapName::HOEKSEWAARD, "Hoeksche Waard", {zh}},
      {MapName::MOERDIJK, "Moerdijk", {nb}},
      {MapName::WILLEMSTAD, "Willemstad", {nb}},
      {MapName::HEUSDEN, "Heusden", {nb}},
      {MapName::DOMMEL, "Dommel", {nb, wa}},
      {MapName::AMER, "Amer", {nb, wa}},
      {MapName::KEMPEN, "Kempen", {nb}},
      {MapName::MAASHORST, "Maashorst", {nb}},
      {MapName::NEDERRIJN, "Nederrijn", {ut, ge, wa}},
      {MapName::PANNERDENSCHKANAAL, "Pannerdensch Kanaal", {ge, wa}},
      {MapName::LINGE, "Linge", {ge, wa}},
      {MapName::OUDEIJSSEL, "Oude IJssel", {ge, wa}},
      {MapName::PUTTEN, "Putten", {ge}},
      {MapName::EPE, "Epe", {ge}},
      {MapName::ELBURG, "Elburg", {ge}},
      {MapName::VIANEN, "Vianen", {ut}},
      {MapName::OUDEWATER, "Oudewater", {ut}},
      {MapName::ZWARTEWATER, "Zwarte Water", {ov, wa}},
      {MapName::VOLLENHOVE, "Vollenhove", {ov}},
      {MapName::GENEMUIDEN, "Genemuiden", {ov}},
      {MapName::LOOSDRECHTSEPLASSEN, "Loosdrechtse Plassen", {nh}},
      // clang-format on
  };
  for (const auto& c : cases) {
    std::vector<Table> asking;
    for (int t = 0; t < QuestionCatalogue::kTableCount; ++t) {
      for (const auto& q : Of(static_cast<Table>(t))) {
        if (q->mapAnswer != c.map) continue;
        asking.push_back(static_cast<Table>(t));
        EXPECT_EQ(q->name, c.name) << QuestionCatalogue::TableName(static_cast<Table>(t));
      }
    }
    EXPECT_EQ(asking, c.tables) << c.name;
  }
  // The spellings these replaced are gone from every table.
  for (const char* old :
       {"Tjeukermeer", "Noordhollands Kanaal", "Nieuwe Schans", "Wildervank", "Noord-Willemsvaart",
        "Drentse Hoofdvaart", "Hoogeveense Vaart", "Kanaal van Gent naar Terneuzen", "Alphen aan de Rijn",
        "Krimpen aan de IJssel", "Sint Pietersberg", "Wansum", "Stadskanaal (plaats)", "Stadskanaal (kanaal)",
        "Tholen (gebied)"}) {
    for (int t = 0; t < QuestionCatalogue::kTableCount; ++t)
      EXPECT_FALSE(Find(static_cast<Table>(t), old)) << old;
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
              li = Table::WaarLimburgPlaatsen, wa = Table::WaarWaterenNederland,
              gr = Table::WaarGroningenSteden;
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
      {"Loosdrechtse Plassen", {nh}, WATERS_DE, "Waar zijn de Loosdrechtse Plassen?", "Welk water is dit?"},
      {"Reeuwijkse Plassen", {zh}, WATERS_DE, "Waar zijn de Reeuwijkse Plassen?", "Welk water is dit?"},
      {"Oostvaardersplassen", {fl, wa}, WATERS_DE, "Waar zijn de Oostvaardersplassen?", "Welk water is dit?"},
      {"Eemmeer", {ut, wa, fl}, MEER_HET, "Waar is het Eemmeer?", "Welk meer is dit?"},
      {"Kromme Rijn", {ut, wa}, RIVIER_DE, "Waar is de Kromme Rijn?", "Welke rivier is dit?"},
      {"Hollandse IJssel", {ut, zh, wa}, RIVIER_DE, "Waar is de Hollandse IJssel?", "Welke rivier is dit?"},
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
      {"Grebbeberg", {ut}, HEUVEL_DE, "Waar ligt de Grebbeberg?", "Welke heuvel is dit?"},
      {"Noordoostpolder", {fl}, REGIO_DE, "Waar is de Noordoostpolder?", "Welke regio is dit?"},
      {"Westland", {zh}, REGIO_HET, "Waar is het Westland?", "Welke regio is dit?"},
      {"Land van Altena", {nb}, REGIO_HET, "Waar is het Land van Altena?", "Welke regio is dit?"},
      {"Mergelland", {li}, REGIO_HET, "Waar is het Mergelland?", "Welke regio is dit?"},
      {"Ellertsveld", {dr}, REGIO_HET, "Waar is het Ellertsveld?", "Welke regio is dit?"},
      {"Griend", {fr}, EILAND, "Waar is Griend?", "Hoe heet dit eiland?"},
      {"Noorderhaaks", {nh}, EILAND, "Waar is Noorderhaaks?", "Hoe heet dit eiland?"},
      {"Gaasterland", {fr}, REGIO, "Waar is Gaasterland?", "Welke regio is dit?"},
      {"Princenhof", {fr}, MEER, "Waar is de Princenhof?", "Welk meer is dit?"},
      {"Fluessen", {fr}, MEER, "Waar is de Fluessen?", "Welk meer is dit?"},
      {"Tjeukemeer", {fr}, MEER_HET, "Waar is het Tjeukemeer?", "Welk meer is dit?"},
      {"Grevelingen", {ze, wa}, MEER, "Waar is de Grevelingen?", "Welk meer is dit?"},
      {"Schildmeer", {gr}, MEER_HET, "Waar is het Schildmeer?", "Welk meer is dit?"},
      {"Reitdiep", {gr}, RIVIER_HET, "Waar is het Reitdiep?", "Welke rivier is dit?"},
      {"Zwarte Water", {ov, wa}, RIVIER_HET, "Waar is het Zwarte Water?", "Welke rivier is dit?"},
      {"Oosterdiep", {gr}, KANAAL_HET, "Waar is het Oosterdiep?", "Welk kanaal is dit?"},
      {"Noord-Willemskanaal", {dr, wa}, KANAAL_HET, "Waar is het Noord-Willemskanaal?", "Welk kanaal is dit?"},
      {"Noordhollandsch Kanaal", {nh, wa}, KANAAL_HET, "Waar is het Noordhollandsch Kanaal?", "Welk kanaal is dit?"},
      {"IJ", {nh, wa}, WATER_HET, "Waar is het IJ?", "Welk water is dit?"},
      {"Amstel", {nh, wa}, RIVIER_DE, "Waar is de Amstel?", "Welke rivier is dit?"},
      {"Krammer", {ze}, WATER_HET, "Waar is het Krammer?", "Welk water is dit?"},
      {"Vaalserberg", {li}, HEUVEL_DE, "Waar ligt de Vaalserberg?", "Welke heuvel is dit?"},
      {"Sint-Pietersberg", {li}, HEUVEL_DE, "Waar ligt de Sint-Pietersberg?", "Welke heuvel is dit?"},
      {"Maastricht Aachen Airport", {li}, VLIEGVELD, "Waar is Maastricht Aachen Airport?", "Welk vliegveld is dit?"},
      {"Schiphol", {nh}, VLIEGVELD, "Waar is Schiphol?", "Welk vliegveld is dit?"},
      {"Eemshaven", {gr}, HAVEN, "Waar is Eemshaven?", "Welke haven is dit?"},
      {"Europoort", {zh}, HAVEN, "Waar is Europoort?", "Welke haven is dit?"},
      {"Zaanstad", {nh}, GEMEENTE, "Waar is de gemeente Zaanstad?", "Welke gemeente is dit?"},
      {"Almere-Haven", {fl}, PLAATS, "Waar is de plaats Almere-Haven?", "Welke plaats is dit?"},
      {"Afsluitdijk", {fr}, DIJK_DE, "Waar is de Afsluitdijk?", "Welke dijk is dit?"},
      {"Oosterscheldekering", {ze}, KERING_DE, "Waar is de Oosterscheldekering?", "Welke stormvloedkering is dit?"},
      {"Zeelandbrug", {ze}, BRUG_DE, "Waar is de Zeelandbrug?", "Welke brug is dit?"},
      {"Richel", {fr}, ZANDPLAAT_DE, "Waar is de Richel?", "Welke zandplaat is dit?"},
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
