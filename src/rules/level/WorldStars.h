#pragma once
#include <cstdint>

class LevelDef;

// The stars a world's levels hold, as the level table has them in memory, and the rule
// that opens a world's fly level: it stays shut until the world's levels together hold as
// many stars as the world has levels.
namespace WorldStars {

// The sum of the best stars over every level of the world (0 for a world without levels).
int32_t StarCollected(int32_t world);
// How many stars the world still lacks before its fly level opens; never below 0.
int32_t StarsNeededToUnlock(int32_t world);
// Only a fly level can be locked; it is while its world lacks stars.
bool IsLocked(const LevelDef& level);

}  // namespace WorldStars
