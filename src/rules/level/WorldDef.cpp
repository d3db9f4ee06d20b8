#include "rules/level/WorldDef.h"

#include <utility>

#include "rules/level/Levels.h"

WorldDef::WorldDef(int32_t worldIndex, std::string worldName, MapName map, int32_t linesPerAlinea)
    : mWorldIndex(worldIndex),
      mWorldName(std::move(worldName)),
      mMap(map),
      mLinesPerAlineaOld(linesPerAlinea) {}

int32_t WorldDef::HighestLevelOfThisWorld() const { return Levels::HighestLevelOfWorld(mWorldIndex); }

void WorldDef::SyncFromPrefsLevelsOfThisWorld() const {
  for (LevelDef* level : Levels::GetLevelsOfWorld(mWorldIndex)) level->SyncFromPrefs();
}
