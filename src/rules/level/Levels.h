#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/level/LevelDef.h"
#include "rules/level/WorldDef.h"

// The built-in worlds and levels and the texts that name them and word the results. The
// shared table is built on first use and lives for the whole run, so every scene sees the
// same LevelDef objects with their in-memory progress. Lookups scan in table order: the
// earlier entry wins.
class Levels {
 public:
  static constexpr std::string_view NEDERLAND_TEXT = "Nederland";
  static constexpr std::string_view PROVINCIES_TEXT = "provincies";
  static constexpr std::string_view HOOFDSTEDEN_TEXT = "Hoofdsteden";
  static constexpr std::string_view HOOFDSTEDEN2_TEXT = "Grote steden";
  static constexpr std::string_view RONDVLUCHT_TEXT = "rondvlucht";
  static constexpr std::string_view RONDVLUCHT2_TEXT = "rondvlucht II";
  static constexpr std::string_view PLAATSEN_TEXT = "plaatsen";
  static constexpr std::string_view PLAATSEN2_TEXT = "plaatsen II";
  static constexpr std::string_view FRIESLAND_TEXT = "Friesland";
  static constexpr std::string_view GRONINGEN_TEXT = "Groningen";
  static constexpr std::string_view DRENTHE_TEXT = "Drenthe";
  static constexpr std::string_view OVERIJSSEL_TEXT = "Overijssel";
  static constexpr std::string_view FLEVOLAND_TEXT = "Flevoland";
  static constexpr std::string_view UTRECHT_TEXT = "Utrecht";
  static constexpr std::string_view GELDERLAND_TEXT = "Gelderland";
  static constexpr std::string_view NOORDHOLLAND_TEXT = "Noord-Holland";
  static constexpr std::string_view ZUIDHOLLAND_TEXT = "Zuid-Holland";
  static constexpr std::string_view ZEELAND_TEXT = "Zeeland";
  static constexpr std::string_view NOORDBRABANT_TEXT = "Noord-Brabant";
  static constexpr std::string_view LIMBURG_TEXT = "Limburg";
  static constexpr std::string_view WATER_TEXT = "Water";
  static constexpr std::string_view ETC_TEXT = "...";
  static constexpr std::string_view UITSTEKEND = "UITSTEKEND";
  static constexpr std::string_view GOEDGEDAAN = "GOED GEDAAN!";
  static constexpr std::string_view ALLSBEANTWOORD = "ALLES BEANTWOORD";
  // One star in a fly level: the flight ends when the time is up, not when all is answered.
  static constexpr std::string_view TIJDISOM = "DE TIJD IS OM";
  static constexpr std::string_view GEENVRAGEN = "UITSTEKEND";
  static constexpr std::string_view NOGEENKEER = "NOG EEN KEER";
  static constexpr std::string_view INGESTELD = "ingesteld";
  static constexpr std::string_view XINEENKEERGOED = "{0} in één keer goed";
  static constexpr std::string_view XGOEDINYPOGINGEN = "{0} goed in {1} pogingen";
  static constexpr std::string_view XPLAATSENBEZOCHT = "{0} plaatsen bezocht";
  // The singular forms of the two counted messages above, for a count of 1.
  static constexpr std::string_view XGOEDINEENPOGING = "{0} goed in 1 poging";
  static constexpr std::string_view EENPLAATSBEZOCHT = "1 plaats bezocht";
  static constexpr std::string_view TIJDLABEL = "Tijd: {0}";
  static constexpr std::string_view TIJDZZZ = "tijd:   Zzzzz";
  static constexpr std::string_view SEC = "sec";

  struct Table {
    std::vector<LevelDef> levels;
    std::vector<WorldDef> worlds;
  };
  // A fresh table with no progress. The game uses the shared one below.
  static Table BuildTable();

  // The shared tables; their size never changes, so pointers into them stay valid.
  static std::vector<LevelDef>& AvailableLevels();
  static std::vector<WorldDef>& AvailableWorlds();

  // Note the argument order: level first. Null when no level matches.
  static LevelDef* GetLevelDef(int32_t pLevelIndex, int32_t pWorldIndex);
  static WorldDef* GetWorldDef(int32_t pWorldIndex);
  static int32_t getNumLevelsOfWorld(int32_t pWorldIndex);
  // The world's levels in table order; empty when no level carries the number.
  static std::vector<LevelDef*> GetLevelsOfWorld(int32_t pWorldIndex);
  // The highest world number among the levels (the placeholder world has none).
  static int32_t getNumWorlds();
  // The next level number of the same world, locked or not; null after the world's last.
  static LevelDef* GetNextLevelOfThisWorld(const LevelDef* thisLevel);
  // The largest level number carrying the world number; 1 when that is smaller or there is none.
  static int32_t HighestLevelOfWorld(int32_t pWorldIndex);

 private:
  static Table& Shared();
};
