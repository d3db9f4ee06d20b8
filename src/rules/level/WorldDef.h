#pragma once
#include <cstdint>
#include <string>

#include "rules/vocabulary/MapName.h"

// One world of the level table: a map and the levels that carry its number.
class WorldDef {
 public:
  int32_t worldIndex = 0;
  std::string worldName;
  MapName map = MapName::UNDEFINED;
  int32_t linesPerAlinea = 0;  // kept with the world; nothing reads it

  WorldDef() = default;
  WorldDef(int32_t worldIndex, std::string worldName, MapName map, int32_t linesPerAlinea);

  int32_t WorldIndex() const { return worldIndex; }
  const std::string& GetWorldName() const { return worldName; }
  // The largest level number of the world; 1 when that is smaller or the world has no levels.
  int32_t HighestLevelOfThisWorld() const;
};
