#include <gtest/gtest.h>

#include <string>

#include "rules/level/Levels.h"

namespace {

TEST(Levels, TextsKeepTheirExactSpelling) {
  EXPECT_EQ(Levels::kLimburgText, "Limburg");
  EXPECT_EQ(Levels::kTijdSlapend, "tijd:   Zzzzz");
  EXPECT_EQ(Levels::kGeenVragen, Levels::kUitstekend);
  EXPECT_EQ(Levels::kGoedGedaan, "GOED GEDAAN!");
  EXPECT_EQ(Levels::kAllesBeantwoord, "ALLES BEANTWOORD");
  EXPECT_EQ(Levels::kXGoedInYPogingen, "{0} goed in {1} pogingen");
}

TEST(Levels, WorldTableHasSixteenWorldsInOrder) {
  struct Row {
    int32_t index;
    std::string_view name;
    MapName map;
    int32_t lines;
    int32_t levels;
  };
  const Row rows[] = {
      {1, "Nederland", MapName::PROVINCIES_MAP, 0, 2},
      {2, "Nederland", MapName::NEDERLAND_MAP, 0, 5},
      {3, "Friesland", MapName::FRIESLAND_MAP, 0, 5},
      {4, "Groningen", MapName::GRONINGEN_MAP, 0, 5},
      {5, "Drenthe", MapName::DRENTHE_MAP, 0, 5},
      {6, "Overijssel", MapName::OVERIJSSEL_MAP, 0, 5},
      {7, "Flevoland", MapName::FLEVOLAND_MAP, 0, 5},
      {8, "Utrecht", MapName::UTRECHT_MAP, 0, 5},
      {9, "Gelderland", MapName::GELDERLAND_MAP, 0, 5},
      {10, "Noord-Holland", MapName::NOORDHOLLAND_MAP, 0, 5},
      {11, "Zuid-Holland", MapName::ZUIDHOLLAND_MAP, 0, 5},
      {12, "Zeeland", MapName::ZEELAND_MAP, 0, 5},
      {13, "Noord-Brabant", MapName::NOORDBRABANT_MAP, 0, 5},
      {14, "Limburg", MapName::LIMBURG_MAP, 0, 5},
      {15, "Water", MapName::WATEREN_MAP, 0, 5},
      {90, "...", MapName::NEDERLAND_MAP, 4, 0},
  };
  const auto& worlds = Levels::AvailableWorlds();
  ASSERT_EQ(worlds.size(), std::size(rows));
  for (size_t i = 0; i < worlds.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    EXPECT_EQ(worlds[i].WorldIndex(), rows[i].index);
    EXPECT_EQ(worlds[i].GetWorldName(), rows[i].name);
    EXPECT_EQ(worlds[i].map, rows[i].map);
    EXPECT_EQ(worlds[i].linesPerAlinea, rows[i].lines);
    EXPECT_EQ(Levels::GetNumLevelsOfWorld(rows[i].index), rows[i].levels);
  }
  EXPECT_EQ(Levels::AvailableLevels().size(), 72u);
  EXPECT_EQ(Levels::GetNumWorlds(), 15) << "the highest world of a level, not the number of worlds";
}

// Worlds 3-15 follow one pattern; worlds 1 and 2 and a few labels are the exceptions.
TEST(Levels, LevelTableFollowsItsPattern) {
  const QuestionName provinces[] = {
      QuestionName::WAAR_FRIESLAND,        QuestionName::WAAR_GRONINGEN,    QuestionName::WAAR_DRENTHE,
      QuestionName::WAAR_OVERIJSSEL,       QuestionName::WAAR_FLEVOLAND,    QuestionName::WAAR_UTRECHT,
      QuestionName::WAAR_GELDERLAND,       QuestionName::WAAR_NOORDHOLLAND, QuestionName::WAAR_ZUIDHOLLAND,
      QuestionName::WAAR_ZEELAND,          QuestionName::WAAR_NOORDBRABANT, QuestionName::WAAR_LIMBURG,
      QuestionName::WAAR_WATEREN_NEDERLAND};
  const QuestionType types[] = {QuestionType::AANWIJZEN, QuestionType::MEERKEUZE, QuestionType::AANWIJZEN,
                                QuestionType::MEERKEUZE, QuestionType::VLIEGEN};
  const int32_t difficulties[] = {1, 1, 2, 2, 3};
  const auto& levels = Levels::AvailableLevels();

  auto expectLevel = [](const LevelEntry& l, int32_t world, int32_t level, std::string_view label,
                        int32_t difficulty, QuestionName questionnaire, QuestionType type, float seconds) {
    SCOPED_TRACE("level " + l.id.ToString());
    EXPECT_EQ(l.id, (LevelId{world, level}));
    EXPECT_EQ(l.label, label);
    EXPECT_EQ(l.difficulty, difficulty);
    EXPECT_EQ(l.questionName, questionnaire);
    EXPECT_EQ(l.questionType, type);
    EXPECT_EQ(l.starsTime, seconds);
    EXPECT_EQ(l.IsFlyLevel(), type == QuestionType::VLIEGEN);
  };

  expectLevel(levels[0], 1, 1, "provincies", 1, QuestionName::WAAR_PROVINCIES, QuestionType::AANWIJZEN, 2);
  expectLevel(levels[1], 1, 2, "provincies", 1, QuestionName::WAAR_PROVINCIES, QuestionType::MEERKEUZE, 2);
  const std::string_view world2Labels[] = {"Hoofdsteden", "Hoofdsteden", "Grote steden", "Grote steden",
                                           "rondvlucht"};
  for (int i = 0; i < 5; ++i) {
    expectLevel(levels[2 + i], 2, i + 1, world2Labels[i], difficulties[i],
                QuestionName::WAAR_HOOFDSTAD_PROVINCIE, types[i], i == 4 ? 60.0f : 3.0f);
  }
  for (int w = 0; w < 13; ++w) {
    const int32_t world = w + 3;
    for (int i = 0; i < 5; ++i) {
      std::string_view label = i < 2 ? "plaatsen" : i < 4 ? "plaatsen II" : "rondvlucht";
      if (world == 15 && i < 4) label = "Water";
      if (world == 3 && i == 4) label = "rondvlucht II";
      expectLevel(levels[7 + 5 * w + i], world, i + 1, label, difficulties[i], provinces[w], types[i],
                  i == 4 ? 60.0f : 3.0f);
    }
  }
}

TEST(Levels, LookupsAndTheirEdges) {
  const LevelEntry* friesland = Levels::Find({3, 1});
  ASSERT_NE(friesland, nullptr);
  EXPECT_EQ(friesland, &Levels::AvailableLevels()[7]);
  EXPECT_EQ(friesland->questionType, QuestionType::AANWIJZEN);
  EXPECT_EQ(Levels::Find({3, 1}), friesland) << "one shared row per level";
  EXPECT_EQ(Levels::Find({1, 3}), nullptr) << "world 1 has two levels";
  EXPECT_EQ(Levels::Find({0, 0}), nullptr);
  EXPECT_EQ(Levels::Find({90, 1}), nullptr);

  EXPECT_EQ(Levels::GetNextLevelOfThisWorld({1, 2}), nullptr);
  EXPECT_EQ(Levels::GetNextLevelOfThisWorld({2, 4}), Levels::Find({2, 5}));
  EXPECT_EQ(Levels::GetNextLevelOfThisWorld({3, 1}), Levels::Find({3, 2}));
  for (int32_t world = 2; world <= 15; ++world) {
    EXPECT_EQ(Levels::GetNextLevelOfThisWorld({world, 5}), nullptr) << "world " << world;
  }
  EXPECT_EQ(Levels::GetNextLevelOfThisWorld({99, 1}), nullptr);

  EXPECT_TRUE(Levels::GetLevelsOfWorld(90).empty());
  EXPECT_TRUE(Levels::GetLevelsOfWorld(0).empty());
  EXPECT_EQ(Levels::GetNumLevelsOfWorld(0), 0);
  const auto world3 = Levels::GetLevelsOfWorld(3);
  ASSERT_EQ(world3.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(world3[i], &Levels::AvailableLevels()[7 + i]);

  const WorldDef* etc = Levels::GetWorldDef(90);
  ASSERT_NE(etc, nullptr);
  EXPECT_EQ(etc->GetWorldName(), "...");
  EXPECT_EQ(etc->map, MapName::NEDERLAND_MAP);
  EXPECT_EQ(Levels::GetWorldDef(16), nullptr);
  EXPECT_EQ(Levels::GetWorldDef(1)->GetWorldName(), Levels::GetWorldDef(2)->GetWorldName());

  EXPECT_EQ(Levels::GetWorldDef(1)->HighestLevelOfThisWorld(), 2);
  EXPECT_EQ(Levels::GetWorldDef(3)->HighestLevelOfThisWorld(), 5);
  EXPECT_EQ(etc->HighestLevelOfThisWorld(), 1) << "no levels reads as 1";
}

TEST(Levels, FreshTableIsEqualToTheSharedOneButSeparate) {
  Levels::Table table = Levels::BuildTable();
  ASSERT_EQ(table.levels.size(), 72u);
  ASSERT_EQ(table.worlds.size(), 16u);
  for (size_t i = 0; i < table.levels.size(); ++i) {
    EXPECT_EQ(table.levels[i].id, Levels::AvailableLevels()[i].id);
    EXPECT_NE(&table.levels[i], &Levels::AvailableLevels()[i]);
  }
}

}  // namespace
