#include "rules/level/WorldDef.h"

#include <utility>

#include "rules/level/Levels.h"

WorldDef::WorldDef(int32_t worldIndex, std::string worldName, MapName map, int32_t linesPerAlinea)
    : worldIndex(worldIndex), worldName(std::move(worldName)), map(map), linesPerAlinea(linesPerAlinea) {}

int32_t WorldDef::HighestLevelOfThisWorld() const { return Levels::HighestLevelOfWorld(worldIndex); }
