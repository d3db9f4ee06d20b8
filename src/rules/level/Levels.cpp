/*
 * Holds the game's fixed worlds and levels as two constant arrays and answers questions about
 * them. BuildTable turns the rows into entries that own their strings, and Shared does this once
 * and keeps the result for the rest of the run. Every lookup goes through that shared table with a
 * plain scan in row order, matching on the world and level numbers stored in the rows rather than
 * on positions. The pointers handed out point into the shared vectors, so callers can compare and
 * keep them but do not own them.
 */
#include "rules/level/Levels.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The compile-time form of a level, with the fields in the order the rows below list them. The
// initialisers are positional: swapping two int32_t fields here would still compile and silently
// give every level wrong values, so change this struct and the rows together, and BuildTable with
// them.
struct LevelRow {
  int32_t world;
  int32_t level;
  // Only a view of a constant from Levels, which keeps the array constexpr; BuildTable makes the
  // owned copy.
  std::string_view label;
  int32_t difficulty;
  QuestionName questionnaire;
  QuestionType type;
  // World 1 has 2 seconds a question and the other point-at and multiple-choice rows have 3;
  // PlayResult multiplies this by the number of questions to decide whether a play was in time.
  int32_t seconds;  // per question; a fly level's starting flight time
};

// The compile-time form of a world. It is tied to the level rows by the world number alone, and
// nothing checks that the two arrays match, so a new world needs a row here as well as its levels
// above.
struct WorldRow {
  int32_t world;
  std::string_view name;
  MapName map;
  int32_t linesPerAlinea;
};

using L = Levels;

// Row order is table order; the lookups' tie-breaks depend on it.
constexpr LevelRow kLevels[] = {
    {1, 1, L::kProvinciesText, 1, QuestionName::WAAR_PROVINCIES, QuestionType::AANWIJZEN, 2},
    {1, 2, L::kProvinciesText, 1, QuestionName::WAAR_PROVINCIES, QuestionType::MEERKEUZE, 2},
    {2, 1, L::kHoofdstedenText, 1, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::AANWIJZEN, 3},
    {2, 2, L::kHoofdstedenText, 1, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::MEERKEUZE, 3},
    {2, 3, L::kGroteStedenText, 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::AANWIJZEN, 3},
    {2, 4, L::kGroteStedenText, 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::MEERKEUZE, 3},
    {2, 5, L::kRondvluchtText, 3, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, QuestionType::VLIEGEN, 60},
    {3, 1, L::kPlaatsenText, 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3},
    {3, 2, L::kPlaatsenText, 1, QuestionName::WAAR_FRIESLAND, QuestionType::MEERKEUZE, 3},
    {3, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3},
    {3, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_FRIESLAND, QuestionType::MEERKEUZE, 3},
    {3, 5, L::kRondvlucht2Text, 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 60},
    {4, 1, L::kPlaatsenText, 1, QuestionName::WAAR_GRONINGEN, QuestionType::AANWIJZEN, 3},
    {4, 2, L::kPlaatsenText, 1, QuestionName::WAAR_GRONINGEN, QuestionType::MEERKEUZE, 3},
    {4, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_GRONINGEN, QuestionType::AANWIJZEN, 3},
    {4, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_GRONINGEN, QuestionType::MEERKEUZE, 3},
    {4, 5, L::kRondvluchtText, 3, QuestionName::WAAR_GRONINGEN, QuestionType::VLIEGEN, 60},
    {5, 1, L::kPlaatsenText, 1, QuestionName::WAAR_DRENTHE, QuestionType::AANWIJZEN, 3},
    {5, 2, L::kPlaatsenText, 1, QuestionName::WAAR_DRENTHE, QuestionType::MEERKEUZE, 3},
    {5, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_DRENTHE, QuestionType::AANWIJZEN, 3},
    {5, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_DRENTHE, QuestionType::MEERKEUZE, 3},
    {5, 5, L::kRondvluchtText, 3, QuestionName::WAAR_DRENTHE, QuestionType::VLIEGEN, 60},
    {6, 1, L::kPlaatsenText, 1, QuestionName::WAAR_OVERIJSSEL, QuestionType::AANWIJZEN, 3},
    {6, 2, L::kPlaatsenText, 1, QuestionName::WAAR_OVERIJSSEL, QuestionType::MEERKEUZE, 3},
    {6, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_OVERIJSSEL, QuestionType::AANWIJZEN, 3},
    {6, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_OVERIJSSEL, QuestionType::MEERKEUZE, 3},
    {6, 5, L::kRondvluchtText, 3, QuestionName::WAAR_OVERIJSSEL, QuestionType::VLIEGEN, 60},
    {7, 1, L::kPlaatsenText, 1, QuestionName::WAAR_FLEVOLAND, QuestionType::AANWIJZEN, 3},
    {7, 2, L::kPlaatsenText, 1, QuestionName::WAAR_FLEVOLAND, QuestionType::MEERKEUZE, 3},
    {7, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_FLEVOLAND, QuestionType::AANWIJZEN, 3},
    {7, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_FLEVOLAND, QuestionType::MEERKEUZE, 3},
    {7, 5, L::kRondvluchtText, 3, QuestionName::WAAR_FLEVOLAND, QuestionType::VLIEGEN, 60},
    {8, 1, L::kPlaatsenText, 1, QuestionName::WAAR_UTRECHT, QuestionType::AANWIJZEN, 3},
    {8, 2, L::kPlaatsenText, 1, QuestionName::WAAR_UTRECHT, QuestionType::MEERKEUZE, 3},
    {8, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_UTRECHT, QuestionType::AANWIJZEN, 3},
    {8, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_UTRECHT, QuestionType::MEERKEUZE, 3},
    {8, 5, L::kRondvluchtText, 3, QuestionName::WAAR_UTRECHT, QuestionType::VLIEGEN, 60},
    {9, 1, L::kPlaatsenText, 1, QuestionName::WAAR_GELDERLAND, QuestionType::AANWIJZEN, 3},
    {9, 2, L::kPlaatsenText, 1, QuestionName::WAAR_GELDERLAND, QuestionType::MEERKEUZE, 3},
    {9, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_GELDERLAND, QuestionType::AANWIJZEN, 3},
    {9, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_GELDERLAND, QuestionType::MEERKEUZE, 3},
    {9, 5, L::kRondvluchtText, 3, QuestionName::WAAR_GELDERLAND, QuestionType::VLIEGEN, 60},
    {10, 1, L::kPlaatsenText, 1, QuestionName::WAAR_NOORDHOLLAND, QuestionType::AANWIJZEN, 3},
    {10, 2, L::kPlaatsenText, 1, QuestionName::WAAR_NOORDHOLLAND, QuestionType::MEERKEUZE, 3},
    {10, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_NOORDHOLLAND, QuestionType::AANWIJZEN, 3},
    {10, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_NOORDHOLLAND, QuestionType::MEERKEUZE, 3},
    {10, 5, L::kRondvluchtText, 3, QuestionName::WAAR_NOORDHOLLAND, QuestionType::VLIEGEN, 60},
    {11, 1, L::kPlaatsenText, 1, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::AANWIJZEN, 3},
    {11, 2, L::kPlaatsenText, 1, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::MEERKEUZE, 3},
    {11, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::AANWIJZEN, 3},
    {11, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::MEERKEUZE, 3},
    {11, 5, L::kRondvluchtText, 3, QuestionName::WAAR_ZUIDHOLLAND, QuestionType::VLIEGEN, 60},
    {12, 1, L::kPlaatsenText, 1, QuestionName::WAAR_ZEELAND, QuestionType::AANWIJZEN, 3},
    {12, 2, L::kPlaatsenText, 1, QuestionName::WAAR_ZEELAND, QuestionType::MEERKEUZE, 3},
    {12, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_ZEELAND, QuestionType::AANWIJZEN, 3},
    {12, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_ZEELAND, QuestionType::MEERKEUZE, 3},
    {12, 5, L::kRondvluchtText, 3, QuestionName::WAAR_ZEELAND, QuestionType::VLIEGEN, 60},
    {13, 1, L::kPlaatsenText, 1, QuestionName::WAAR_NOORDBRABANT, QuestionType::AANWIJZEN, 3},
    {13, 2, L::kPlaatsenText, 1, QuestionName::WAAR_NOORDBRABANT, QuestionType::MEERKEUZE, 3},
    {13, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_NOORDBRABANT, QuestionType::AANWIJZEN, 3},
    {13, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_NOORDBRABANT, QuestionType::MEERKEUZE, 3},
    {13, 5, L::kRondvluchtText, 3, QuestionName::WAAR_NOORDBRABANT, QuestionType::VLIEGEN, 60},
    {14, 1, L::kPlaatsenText, 1, QuestionName::WAAR_LIMBURG, QuestionType::AANWIJZEN, 3},
    {14, 2, L::kPlaatsenText, 1, QuestionName::WAAR_LIMBURG, QuestionType::MEERKEUZE, 3},
    {14, 3, L::kPlaatsen2Text, 2, QuestionName::WAAR_LIMBURG, QuestionType::AANWIJZEN, 3},
    {14, 4, L::kPlaatsen2Text, 2, QuestionName::WAAR_LIMBURG, QuestionType::MEERKEUZE, 3},
    {14, 5, L::kRondvluchtText, 3, QuestionName::WAAR_LIMBURG, QuestionType::VLIEGEN, 60},
    {15, 1, L::kWaterText, 1, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::AANWIJZEN, 3},
    {15, 2, L::kWaterText, 1, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::MEERKEUZE, 3},
    {15, 3, L::kWaterText, 2, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::AANWIJZEN, 3},
    {15, 4, L::kWaterText, 2, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::MEERKEUZE, 3},
    {15, 5, L::kRondvluchtText, 3, QuestionName::WAAR_WATEREN_NEDERLAND, QuestionType::VLIEGEN, 60},
};

// World 90 has a row here but no levels, so GetWorldDef finds it while the level lookups come back
// empty for it. It is also the only row with a non-zero last field. Worlds 1 and 2 share a name,
// so a name does not identify a world; the number does.
constexpr WorldRow kWorlds[] = {
    {1, L::kNederlandText, MapName::PROVINCIES_MAP, 0},
    {2, L::kNederlandText, MapName::NEDERLAND_MAP, 0},
    {3, L::kFrieslandText, MapName::FRIESLAND_MAP, 0},
    {4, L::kGroningenText, MapName::GRONINGEN_MAP, 0},
    {5, L::kDrentheText, MapName::DRENTHE_MAP, 0},
    {6, L::kOverijsselText, MapName::OVERIJSSEL_MAP, 0},
    {7, L::kFlevolandText, MapName::FLEVOLAND_MAP, 0},
    {8, L::kUtrechtText, MapName::UTRECHT_MAP, 0},
    {9, L::kGelderlandText, MapName::GELDERLAND_MAP, 0},
    {10, L::kNoordHollandText, MapName::NOORDHOLLAND_MAP, 0},
    {11, L::kZuidHollandText, MapName::ZUIDHOLLAND_MAP, 0},
    {12, L::kZeelandText, MapName::ZEELAND_MAP, 0},
    {13, L::kNoordBrabantText, MapName::NOORDBRABANT_MAP, 0},
    {14, L::kLimburgText, MapName::LIMBURG_MAP, 0},
    {15, L::kWaterText, MapName::WATEREN_MAP, 0},
    {90, L::kEtcText, MapName::NEDERLAND_MAP, 4},
};

}  // namespace

// Copies the rows one by one, keeping their order. Each call makes separate vectors, so a pointer
// into one copy never equals a pointer to the same level in another; code that compares entries by
// address must stay with the shared table.
Levels::Table Levels::BuildTable() {
  Table table;
  table.levels.reserve(std::size(kLevels));
  for (const LevelRow& row : kLevels) {
    // The values follow the member order of LevelEntry, so a change there has to be repeated here.
    // The seconds become a float because the pace rule in PlayResult calculates in floats.
    table.levels.push_back({LevelId{row.world, row.level}, std::string(row.label), row.difficulty,
                            row.questionnaire, row.type, static_cast<float>(row.seconds)});
  }
  table.worlds.reserve(std::size(kWorlds));
  for (const WorldRow& row : kWorlds) {
    table.worlds.emplace_back(row.world, std::string(row.name), row.map, row.linesPerAlinea);
  }
  return table;
}

const Levels::Table& Levels::Shared() {
  // A local static is built on the first call, and the language guarantees that this happens once
  // even when threads arrive together. Being const, the vectors cannot grow or move afterwards,
  // which is what keeps the pointers from Find and GetLevelsOfWorld good.
  static const Table table = BuildTable();
  return table;
}

const std::vector<LevelEntry>& Levels::AvailableLevels() { return Shared().levels; }

const std::vector<WorldDef>& Levels::AvailableWorlds() { return Shared().worlds; }

// Both the world and the level number have to match. Callers must be ready for null, for instance
// with {1, 3}, as world 1 stops at level 2.
const LevelEntry* Levels::Find(LevelId id) {
  for (const LevelEntry& level : AvailableLevels()) {
    if (level.id == id) return &level;
  }
  return nullptr;
}

// Searches by number because number and position differ: world 1 sits at index 0 and world 90 at
// index 15.
const WorldDef* Levels::GetWorldDef(int32_t worldIndex) {
  for (const WorldDef& world : AvailableWorlds()) {
    if (world.worldIndex == worldIndex) return &world;
  }
  return nullptr;
}

// Counts rows rather than looking at the highest level number, so a gap in the numbering would not
// inflate it. World 1 gives 2, world 2 gives 5 and world 90 gives 0. LevelProgress uses this count
// as the number of stars that opens the world's fly level.
int32_t Levels::GetNumLevelsOfWorld(int32_t worldIndex) {
  const auto& levels = AvailableLevels();
  return static_cast<int32_t>(
      std::count_if(levels.begin(), levels.end(),
                    [worldIndex](const LevelEntry& level) { return level.id.world == worldIndex; }));
}

std::vector<const LevelEntry*> Levels::GetLevelsOfWorld(int32_t worldIndex) {
  std::vector<const LevelEntry*> result;
  for (const LevelEntry& level : AvailableLevels()) {
    // The address of the shared entry is stored, not a copy, so the list stays cheap and its
    // pointers outlive it.
    if (level.id.world == worldIndex) result.push_back(&level);
  }
  return result;
}

// Gives 15 for the present rows, although there are 16 worlds, because world 90 has no levels. It
// is a highest number and not a count: with a gap in the world numbers the two would differ.
int32_t Levels::GetNumWorlds() {
  int32_t highest = 0;
  for (const LevelEntry& level : AvailableLevels()) highest = std::max(highest, level.id.world);
  return highest;
}

const LevelEntry* Levels::GetNextLevelOfThisWorld(LevelId id) {
  // From {3, 4} the highest is 5, so the search goes on and finds {3, 5}; from {3, 5} it stops
  // here, as 5 is less than 6.
  if (HighestLevelOfWorld(id.world) < id.level + 1) return nullptr;
  // Still null when that exact number is absent, so a gap in a world's numbering would end the
  // series there even with higher levels behind it.
  return Find({id.world, id.level + 1});
}

int32_t Levels::HighestLevelOfWorld(int32_t worldIndex) {
  // Starting from 1 rather than 0 makes a world without levels, such as 90, report 1; use
  // GetNumLevelsOfWorld to tell whether it has any.
  int32_t highest = 1;
  for (const LevelEntry& level : AvailableLevels()) {
    if (level.id.world == worldIndex) highest = std::max(highest, level.id.level);
  }
  return highest;
}
