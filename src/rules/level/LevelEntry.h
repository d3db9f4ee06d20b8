#pragma once
#include <cstdint>
#include <string>

#include "rules/level/LevelId.h"
#include "rules/vocabulary/Vocabulary.h"

// One row of the level table: what a level asks and how it is judged. Fixed for the whole
// run; the level table hands out const references only.
struct LevelEntry {
  LevelId id;
  std::string label;
  int32_t difficulty = 0;  // bit mask matched against question difficulties
  QuestionName questionName = QuestionName::WAAR_PROVINCIES;
  QuestionType questionType = QuestionType::AANWIJZEN;
  // Seconds per question within which a play can earn all its stars; a fly level's flight
  // time at the start.
  float starsTime = 0;

  bool IsFlyLevel() const { return questionType == QuestionType::VLIEGEN; }
};
