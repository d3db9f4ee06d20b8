/*
 * Moves a play through its states and hands the counts to a result; pausing works only from
 * Running and continuing only from Paused, so stray calls change nothing.
 */
#include "rules/level/LevelPlay.h"

#include "rules/level/PlaySettings.h"

void LevelPlay::Start() {
  state_ = State::Running;
  correct_ = 0;
  wrong_ = 0;
  seconds_ = 0;
  untimed_ = !entry_.IsFlyLevel() && PlaySettings::Untimed();
  result_.reset();
}

void LevelPlay::Pause() {
  if (state_ == State::Running) state_ = State::Paused;
}

void LevelPlay::Continue() {
  if (state_ == State::Paused) state_ = State::Running;
}

const PlayResult& LevelPlay::Finish(int32_t questions) {
  state_ = State::Finished;
  // The time is rounded before the stars are judged, so 6.4 seconds counts as 6.
  result_ =
      PlayResult::Of(entry_, questions, answers(), correct_, PlayResult::WholeSeconds(seconds_), untimed_);
  return *result_;
}
