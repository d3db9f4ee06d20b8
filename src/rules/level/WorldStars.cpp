#include "rules/level/WorldStars.h"

#include <algorithm>

#include "rules/level/LevelDef.h"
#include "rules/level/Levels.h"

namespace WorldStars {

int32_t StarCollected(int32_t world) {
  int32_t sum = 0;
  for (const LevelDef* level : Levels::GetLevelsOfWorld(world)) sum += level->starsEarnedHighest;
  return sum;
}

int32_t StarsNeededToUnlock(int32_t world) {
  return std::max(0, Levels::GetNumLevelsOfWorld(world) - StarCollected(world));
}

bool IsLocked(const LevelDef& level) {
  return level.questionType == QuestionType::VLIEGEN && StarsNeededToUnlock(level.worldIndex) > 0;
}

}  // namespace WorldStars
