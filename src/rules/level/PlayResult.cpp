/*
 * Copies the counts of a finished play together with the level's rules into one value, then
 * derives everything the end panel shows from it. Stars is the centre: the title, message and time
 * line call it again rather than keep its outcome, so they follow any change to its limits.
 */
#include "rules/level/PlayResult.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Text.h"
#include "rules/level/CountedText.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/Levels.h"

namespace {

// Formatted in place: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "0" + text.
std::string TwoDigits(int value) {
  char text[16];
  // Pads to two digits but does not cut longer numbers; the buffer has room for any 32-bit int.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

PlayResult PlayResult::Of(const LevelEntry& entry, int32_t questions, int32_t answers, int32_t correct,
                          float seconds, bool untimed) {
  PlayResult result;
  result.level = entry.id;
  result.questionName = entry.questionName;
  result.questionType = entry.questionType;
  result.starsTime = entry.starsTime;
  result.questions = questions;
  result.answers = answers;
  result.correct = correct;
  result.seconds = seconds;
  // The fly test reads the question type, so that has to be set before this line.
  result.untimed = untimed && !result.IsFlyLevel();
  return result;
}

int32_t PlayResult::Stars() const {
  const int32_t errors = mistakes();
  if (answers < 1) return -1;
  if (answers < 3) return 0;
  if (IsFlyLevel()) {
    if (correct < 7) return 0;
    if (correct < 15) return 1;
    // With fewer than 5 questions a flight stays at one star, however many places were reached.
    if (questions < 5) return 1;
    if (correct >= 40) return 3;
    return 2;
  }
  // Even a faultless play needs 8 answers to earn a star.
  if (answers < 8) return 0;
  if (untimed) {
    if (errors == 0) return 3;
    return errors <= kMaxMistakesUntimedTwoStars ? 2 : 1;
  }
  // The allowance goes by questions, not attempts: 12 questions at 3 seconds give 36, and exactly
  // 36 is still in time.
  const bool inTime = seconds <= starsTime * static_cast<float>(questions);
  if (inTime) {
    if (errors == 0) return 3;
    return errors <= kMaxMistakesForTwoStars ? 2 : 1;
  }
  // Too slow costs one star at each step: 3, 2, 1 become 2, 1, 0.
  if (errors == 0) return 2;
  return errors <= kMaxMistakesForTwoStars ? 1 : 0;
}

std::string PlayResult::Title() const {
  switch (Stars()) {
    case 3:
      return std::string(Levels::kUitstekend);
    case 2:
      return std::string(Levels::kGoedGedaan);
    case 1:
      return std::string(IsFlyLevel() ? Levels::kTijdIsOm : Levels::kAllesBeantwoord);
    // Nothing answered: a level without questions; a flight that reached no place did badly.
    case -1:
      return std::string(IsFlyLevel() ? Levels::kNogEenKeer : Levels::kGeenVragen);
    default:
      return std::string(Levels::kNogEenKeer);
  }
}

std::string PlayResult::Message() const {
  if (IsFlyLevel())
    return CountedText::Format(correct, Levels::kEenPlaatsBezocht, Levels::kXPlaatsenBezocht, correct);
  if (Stars() == -1) return std::string(Levels::kIngesteld);
  if (correct == answers) return Text::Format(Levels::kXInEenKeerGoed, correct);
  return CountedText::Format(answers, Levels::kXGoedInEenPoging, Levels::kXGoedInYPogingen, correct, answers);
}

std::string PlayResult::TimeLine() const {
  if (IsFlyLevel()) return "";
  if (Stars() == -1) return "-";
  if (untimed) return std::string(Levels::kZonderTijd);
  // Written as a negation so that a time that is not a number also ends up here, along with half
  // an hour or more.
  if (!(seconds < 1800.0f)) return std::string(Levels::kTijdSlapend);
  return Text::Format(Levels::kTijdLabel, ClockText(seconds));
}

ProgressStatItem PlayResult::Record() const {
  return ProgressStatItem(0, questions, answers, correct, seconds);
}

// 2.5 becomes 2 and 3.5 becomes 4.
float PlayResult::WholeSeconds(float seconds) { return static_cast<float>(Text::RoundHalfEven(seconds)); }

std::string PlayResult::ClockText(float seconds) {
  // Negative times and values that are not numbers become 0.
  const float t = seconds > 0 ? seconds : 0;
  // There is no hour part, so 3600 seconds gives 60:00.
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int rest = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
  return TwoDigits(minutes) + ":" + TwoDigits(rest);
}
