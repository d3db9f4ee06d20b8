#pragma once
#include <cstdint>
#include <string>

#include "rules/level/LevelId.h"
#include "rules/level/ProgressStatItem.h"
#include "rules/vocabulary/Vocabulary.h"

struct LevelEntry;

// What one finished play of a level came to, and the rules that turn it into stars and the
// end panel's lines. A value: reading it changes nothing, anywhere.
struct PlayResult {
  // Wrong attempts that still allow the middle star outcome.
  static constexpr int32_t kMaxMistakesForTwoStars = 3;
  // The same without a clock.
  static constexpr int32_t kMaxMistakesUntimedTwoStars = 2;

  LevelId level;
  QuestionName questionName = QuestionName::WAAR_PROVINCIES;
  QuestionType questionType = QuestionType::AANWIJZEN;
  float starsTime = 0;    // the level's seconds per question (see LevelEntry)
  int32_t questions = 0;  // in the play's pass
  int32_t answers = 0;    // every attempt, right or wrong
  int32_t correct = 0;    // right answers; a fly level's places reached
  float seconds = 0;      // answer time, in the whole seconds the player is shown
  // Played "Zonder tijd": the stars count the mistakes alone. Never a fly level.
  bool untimed = false;

  // A result of `entry` with these counts.
  static PlayResult Of(const LevelEntry& entry, int32_t questions, int32_t answers, int32_t correct,
                       float seconds, bool untimed = false);

  bool IsFlyLevel() const { return questionType == QuestionType::VLIEGEN; }
  int32_t mistakes() const { return answers - correct; }
  // -1 when nothing was answered, else 0-3. Untimed: 3 without mistakes, 2 with one or two,
  // 1 with more (a play too short for stars still earns none).
  int32_t Stars() const;
  // The end panel's title, message and time lines.
  std::string Title() const;
  std::string Message() const;
  std::string TimeLine() const;
  // The record of a point-at or multiple-choice play: number 0, dated now.
  ProgressStatItem Record() const;

  // A play's time as it is registered and shown: whole seconds, halves to the even one. The
  // pace clock, the end panel and the score list then agree, and so do the stars.
  static float WholeSeconds(float seconds);
  // Seconds as the end panel writes them: "mm:ss", whole seconds cut off (65.9 gives 01:05).
  static std::string ClockText(float seconds);
};
