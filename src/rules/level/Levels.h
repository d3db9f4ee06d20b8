#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/level/LevelEntry.h"
#include "rules/level/LevelId.h"
#include "rules/level/WorldDef.h"

// The built-in worlds and levels and the texts that name them and word the results. The
// shared table is built on first use and never changes; it holds no progress (that is the
// store's, see LevelProgress). Lookups scan in table order: the earlier entry wins.
class Levels {
 public:
  static constexpr std::string_view kNederlandText = "Nederland";
  static constexpr std::string_view kProvinciesText = "provincies";
  static constexpr std::string_view kHoofdstedenText = "Hoofdsteden";
  static constexpr std::string_view kGroteStedenText = "Grote steden";
  static constexpr std::string_view kRondvluchtText = "rondvlucht";
  static constexpr std::string_view kRondvlucht2Text = "rondvlucht II";
  static constexpr std::string_view kPlaatsenText = "plaatsen";
  static constexpr std::string_view kPlaatsen2Text = "plaatsen II";
  static constexpr std::string_view kFrieslandText = "Friesland";
  static constexpr std::string_view kGroningenText = "Groningen";
  static constexpr std::string_view kDrentheText = "Drenthe";
  static constexpr std::string_view kOverijsselText = "Overijssel";
  static constexpr std::string_view kFlevolandText = "Flevoland";
  static constexpr std::string_view kUtrechtText = "Utrecht";
  static constexpr std::string_view kGelderlandText = "Gelderland";
  static constexpr std::string_view kNoordHollandText = "Noord-Holland";
  static constexpr std::string_view kZuidHollandText = "Zuid-Holland";
  static constexpr std::string_view kZeelandText = "Zeeland";
  static constexpr std::string_view kNoordBrabantText = "Noord-Brabant";
  static constexpr std::string_view kLimburgText = "Limburg";
  static constexpr std::string_view kWaterText = "Water";
  static constexpr std::string_view kEtcText = "...";
  static constexpr std::string_view kUitstekend = "UITSTEKEND";
  static constexpr std::string_view kGoedGedaan = "GOED GEDAAN!";
  static constexpr std::string_view kAllesBeantwoord = "ALLES BEANTWOORD";
  // One star in a fly level: the flight ends when the time is up, not when all is answered.
  static constexpr std::string_view kTijdIsOm = "DE TIJD IS OM";
  static constexpr std::string_view kGeenVragen = "UITSTEKEND";
  static constexpr std::string_view kNogEenKeer = "NOG EEN KEER";
  static constexpr std::string_view kIngesteld = "ingesteld";
  static constexpr std::string_view kXInEenKeerGoed = "{0} in één keer goed";
  static constexpr std::string_view kXGoedInYPogingen = "{0} goed in {1} pogingen";
  static constexpr std::string_view kXPlaatsenBezocht = "{0} plaatsen bezocht";
  // The singular forms of the two counted messages above, for a count of 1.
  static constexpr std::string_view kXGoedInEenPoging = "{0} goed in 1 poging";
  static constexpr std::string_view kEenPlaatsBezocht = "1 plaats bezocht";
  static constexpr std::string_view kTijdLabel = "Tijd: {0}";
  static constexpr std::string_view kTijdSlapend = "tijd:   Zzzzz";
  static constexpr std::string_view kZonderTijd = "Zonder tijd gespeeld";
  static constexpr std::string_view kSec = "sec";

  struct Table {
    std::vector<LevelEntry> levels;
    std::vector<WorldDef> worlds;
  };
  // A fresh copy of the table. The game uses the shared one below.
  static Table BuildTable();

  // The shared tables; they never change, so pointers into them stay valid for the run.
  static const std::vector<LevelEntry>& AvailableLevels();
  static const std::vector<WorldDef>& AvailableWorlds();

  // The level, or null when the table has none of that world and number.
  static const LevelEntry* Find(LevelId id);
  static const WorldDef* GetWorldDef(int32_t worldIndex);
  static int32_t GetNumLevelsOfWorld(int32_t worldIndex);
  // The world's levels in table order; empty when no level carries the number.
  static std::vector<const LevelEntry*> GetLevelsOfWorld(int32_t worldIndex);
  // The highest world number among the levels (the placeholder world has none).
  static int32_t GetNumWorlds();
  // The next level number of the same world, locked or not; null after the world's last.
  static const LevelEntry* GetNextLevelOfThisWorld(LevelId id);
  // The largest level number carrying the world number; 1 when that is smaller or there is none.
  static int32_t HighestLevelOfWorld(int32_t worldIndex);

 private:
  static const Table& Shared();
};
