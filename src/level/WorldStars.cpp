#include "level/WorldStars.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "level/LevelDef.h"
#include "level/Levels.h"

namespace WorldStars {

int32_t StarCollected(int32_t world) {
  int32_t sum = 0;
  for (const LevelDef* level : Levels::GetLevelsOfWorld(world)) sum += level->StarsEarnedHighest;
  return sum;
}

int32_t StarsNeededToUnlock(int32_t world) {
  return std::max(0, Levels::getNumLevelsOfWorld(world) - StarCollected(world));
}

bool IsLocked(const LevelDef& level) {
  return level.mQuestionType == QuestionType::VLIEGEN && StarsNeededToUnlock(level.WorldIndex) > 0;
}

std::string LockedNotification(int32_t starsNeeded) {
  // "1 ster", never "1 sterren".
  return Text::Format(starsNeeded == 1 ? "Helaas. Op slot!! \nNog {0} ster nodig om te openen!"
                                       : "Helaas. Op slot!! \nNog {0} sterren nodig om te openen!",
                      starsNeeded);
}

}  // namespace WorldStars
