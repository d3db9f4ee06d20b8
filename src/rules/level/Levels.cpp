#include "rules/level/Levels.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct LevelRow {
  int32_t world;
  int32_t level;
  std::string_view label;
  int32_t difficulty;
  QuestionName questionnaire;
  QuestionType type;
  int32_t seconds;  // per question; a fly level's starting flight time
};

struct WorldRow {
  int32_t world;
  std::string_view name;
  MapName map;
  int32_t linesPerAlinea;
};

using L = Levels;

// Row order is table order; the lookups' tie-breaks depend on it.
constexpr LevelRow kLevels[] = {
    {1, 1, L::PROVINCIES_TEXT, 1, QuestionName::WAAR_PROVINCIES, QuestionType::AANWIJZEN, 2},
    {1, 2, L::PROVINCIES_TEXT, 1, QuestionName::WAAR_PROVINCIES, QuestionType::MEERKEUZE, 2},
    {2, 1, L::HOOFDSTEDEN_TEXT, 1, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::AANWIJZEN, 3},
    {2, 2, L::HOOFDSTEDEN_TEXT, 1, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::MEERKEUZE, 3},
    {2, 3, L::HOOFDSTEDEN2_TEXT, 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::AANWIJZEN, 3},
    {2, 4, L::HOOFDSTEDEN2_TEXT, 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::MEERKEUZE, 3},
    {2, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::VLIEGEN, 60},
    {3, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3},
    {3, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_FRIESLAND, QuestionType::MEERKEUZE, 3},
    {3, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3},
    {3, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_FRIESLAND, QuestionType::MEERKEUZE, 3},
    {3, 5, L::RONDVLUCHT2_TEXT, 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 60},
    {4, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_GRONINGEN, QuestionType::AANWIJZEN, 3},
    {4, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_GRONINGEN, QuestionType::MEERKEUZE, 3},
    {4, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_GRONINGEN, QuestionType::AANWIJZEN, 3},
    {4, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_GRONINGEN, QuestionType::MEERKEUZE, 3},
    {4, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_GRONINGEN, QuestionType::VLIEGEN, 60},
    {5, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_DRENTHE, QuestionType::AANWIJZEN, 3},
    {5, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_DRENTHE, QuestionType::MEERKEUZE, 3},
    {5, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_DRENTHE, QuestionType::AANWIJZEN, 3},
    {5, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_DRENTHE, QuestionType::MEERKEUZE, 3},
    {5, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_DRENTHE, QuestionType::VLIEGEN, 60},
    {6, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_OVERIJSSEL, QuestionType::AANWIJZEN, 3},
    {6, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_OVERIJSSEL, QuestionType::MEERKEUZE, 3},
    {6, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_OVERIJSSEL, QuestionType::AANWIJZEN, 3},
    {6, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_OVERIJSSEL, QuestionType::MEERKEUZE, 3},
    {6, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_OVERIJSSEL, QuestionType::VLIEGEN, 60},
    {7, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_FLEVOLAND, QuestionType::AANWIJZEN, 3},
    {7, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_FLEVOLAND, QuestionType::MEERKEUZE, 3},
    {7, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_FLEVOLAND, QuestionType::AANWIJZEN, 3},
    {7, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_FLEVOLAND, QuestionType::MEERKEUZE, 3},
    {7, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_FLEVOLAND, QuestionType::VLIEGEN, 60},
    {8, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_UTRECHT, QuestionType::AANWIJZEN, 3},
    {8, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_UTRECHT, QuestionType::MEERKEUZE, 3},
    {8, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_UTRECHT, QuestionType::AANWIJZEN, 3},
    {8, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_UTRECHT, QuestionType::MEERKEUZE, 3},
    {8, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_UTRECHT, QuestionType::VLIEGEN, 60},
    {9, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_GELDERLAND, QuestionType::AANWIJZEN, 3},
    {9, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_GELDERLAND, QuestionType::MEERKEUZE, 3},
    {9, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_GELDERLAND, QuestionType::AANWIJZEN, 3},
    {9, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_GELDERLAND, QuestionType::MEERKEUZE, 3},
    {9, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_GELDERLAND, QuestionType::VLIEGEN, 60},
    {10, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_NOORDHOLLAND, QuestionType::AANWIJZEN, 3},
    {10, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_NOORDHOLLAND, QuestionType::MEERKEUZE, 3},
    {10, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_NOORDHOLLAND, QuestionType::AANWIJZEN, 3},
    {10, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_NOORDHOLLAND, QuestionType::MEERKEUZE, 3},
    {10, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_NOORDHOLLAND, QuestionType::VLIEGEN, 60},
    {11, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::AANWIJZEN, 3},
    {11, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::MEERKEUZE, 3},
    {11, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::AANWIJZEN, 3},
    {11, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::MEERKEUZE, 3},
    {11, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::VLIEGEN, 60},
    {12, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_ZEELAND, QuestionType::AANWIJZEN, 3},
    {12, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_ZEELAND, QuestionType::MEERKEUZE, 3},
    {12, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_ZEELAND, QuestionType::AANWIJZEN, 3},
    {12, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_ZEELAND, QuestionType::MEERKEUZE, 3},
    {12, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_ZEELAND, QuestionType::VLIEGEN, 60},
    {13, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_NOORDBRABANT, QuestionType::AANWIJZEN, 3},
    {13, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_NOORDBRABANT, QuestionType::MEERKEUZE, 3},
    {13, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_NOORDBRABANT, QuestionType::AANWIJZEN, 3},
    {13, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_NOORDBRABANT, QuestionType::MEERKEUZE, 3},
    {13, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_NOORDBRABANT, QuestionType::VLIEGEN, 60},
    {14, 1, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_LIMBURG, QuestionType::AANWIJZEN, 3},
    {14, 2, L::PLAATSEN_TEXT, 1, QuestionName::WAAR_LIMBURG, QuestionType::MEERKEUZE, 3},
    {14, 3, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_LIMBURG, QuestionType::AANWIJZEN, 3},
    {14, 4, L::PLAATSEN2_TEXT, 2, QuestionName::WAAR_LIMBURG, QuestionType::MEERKEUZE, 3},
    {14, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_LIMBURG, QuestionType::VLIEGEN, 60},
    {15, 1, L::WATER_TEXT, 1, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::AANWIJZEN, 3},
    {15, 2, L::WATER_TEXT, 1, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::MEERKEUZE, 3},
    {15, 3, L::WATER_TEXT, 2, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::AANWIJZEN, 3},
    {15, 4, L::WATER_TEXT, 2, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::MEERKEUZE, 3},
    {15, 5, L::RONDVLUCHT_TEXT, 3, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::VLIEGEN, 60},
};

constexpr WorldRow kWorlds[] = {
    {1, L::NEDERLAND_TEXT, MapName::PROVINCIES_MAP, 0},
    {2, L::NEDERLAND_TEXT, MapName::NEDERLAND_MAP, 0},
    {3, L::FRIESLAND_TEXT, MapName::FRIESLAND_MAP, 0},
    {4, L::GRONINGEN_TEXT, MapName::GRONINGEN_MAP, 0},
    {5, L::DRENTHE_TEXT, MapName::DRENTHE_MAP, 0},
    {6, L::OVERIJSSEL_TEXT, MapName::OVERIJSSEL_MAP, 0},
    {7, L::FLEVOLAND_TEXT, MapName::FLEVOLAND_MAP, 0},
    {8, L::UTRECHT_TEXT, MapName::UTRECHT_MAP, 0},
    {9, L::GELDERLAND_TEXT, MapName::GELDERLAND_MAP, 0},
    {10, L::NOORDHOLLAND_TEXT, MapName::NOORDHOLLAND_MAP, 0},
    {11, L::ZUIDHOLLAND_TEXT, MapName::ZUIDHOLLAND_MAP, 0},
    {12, L::ZEELAND_TEXT, MapName::ZEELAND_MAP, 0},
    {13, L::NOORDBRABANT_TEXT, MapName::NOORDBRABANT_MAP, 0},
    {14, L::LIMBURG_TEXT, MapName::LIMBURG_MAP, 0},
    {15, L::WATER_TEXT, MapName::WATEREN_MAP, 0},
    {90, L::ETC_TEXT, MapName::NEDERLAND_MAP, 4},
};

}  // namespace

Levels::Table Levels::BuildTable() {
  Table table;
  table.levels.reserve(std::size(kLevels));
  for (const LevelRow& row : kLevels) {
    table.levels.emplace_back(row.level, row.world, std::string(row.label), row.difficulty, row.questionnaire,
                              row.type, 0.0f, row.seconds);
  }
  table.worlds.reserve(std::size(kWorlds));
  for (const WorldRow& row : kWorlds) {
    table.worlds.emplace_back(row.world, std::string(row.name), row.map, row.linesPerAlinea);
  }
  return table;
}

Levels::Table& Levels::Shared() {
  static Table table = BuildTable();
  return table;
}

std::vector<LevelDef>& Levels::AvailableLevels() { return Shared().levels; }

std::vector<WorldDef>& Levels::AvailableWorlds() { return Shared().worlds; }

LevelDef* Levels::GetLevelDef(int32_t pLevelIndex, int32_t pWorldIndex) {
  for (LevelDef& level : AvailableLevels()) {
    if (level.LevelIndex == pLevelIndex && level.WorldIndex == pWorldIndex) return &level;
  }
  return nullptr;
}

WorldDef* Levels::GetWorldDef(int32_t pWorldIndex) {
  for (WorldDef& world : AvailableWorlds()) {
    if (world.mWorldIndex == pWorldIndex) return &world;
  }
  return nullptr;
}

int32_t Levels::getNumLevelsOfWorld(int32_t pWorldIndex) {
  const auto& levels = AvailableLevels();
  return static_cast<int32_t>(
      std::count_if(levels.begin(), levels.end(),
                    [pWorldIndex](const LevelDef& level) { return level.WorldIndex == pWorldIndex; }));
}

std::vector<LevelDef*> Levels::GetLevelsOfWorld(int32_t pWorldIndex) {
  std::vector<LevelDef*> result;
  for (LevelDef& level : AvailableLevels()) {
    if (level.WorldIndex == pWorldIndex) result.push_back(&level);
  }
  return result;
}

int32_t Levels::getNumWorlds() {
  int32_t highest = 0;
  for (const LevelDef& level : AvailableLevels()) highest = std::max(highest, level.WorldIndex);
  return highest;
}

LevelDef* Levels::GetNextLevelOfThisWorld(const LevelDef* thisLevel) {
  if (thisLevel == nullptr) return nullptr;
  if (HighestLevelOfWorld(thisLevel->WorldIndex) < thisLevel->LevelIndex + 1) return nullptr;
  return GetLevelDef(thisLevel->LevelIndex + 1, thisLevel->WorldIndex);
}

int32_t Levels::HighestLevelOfWorld(int32_t pWorldIndex) {
  int32_t highest = 1;
  for (const LevelDef& level : AvailableLevels()) {
    if (level.WorldIndex == pWorldIndex) highest = std::max(highest, level.LevelIndex);
  }
  return highest;
}
