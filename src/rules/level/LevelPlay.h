#pragma once
#include <cstdint>
#include <optional>

#include "rules/level/LevelEntry.h"
#include "rules/level/PlayResult.h"

// One play of one level, from its start to its result: the right and wrong answers, the
// answer time of the questions settled, and where the play is. The game scene makes one
// for its level (a new scene, a new play: nothing carries over from an earlier play); the
// quiz counts into it and ends it.
class LevelPlay {
 public:
  enum class State { Ready, Running, Paused, Finished };

  explicit LevelPlay(const LevelEntry& entry) : entry_(entry) {}

  const LevelEntry& entry() const { return entry_; }
  State state() const { return state_; }
  int32_t score() const { return correct_; }   // right answers so far
  int32_t mistakes() const { return wrong_; }  // wrong answers so far
  int32_t answers() const { return correct_ + wrong_; }
  float answerTime() const { return seconds_; }  // seconds of the questions settled so far
  // "Zonder tijd", read from the player's setting at the start; fly levels keep their clock.
  bool untimed() const { return untimed_; }

  // The start, counting from nothing; again after a result (edit mode tries a level out
  // more than once in one scene). Reads "Zonder tijd" anew.
  void Start();
  void Pause();
  void Continue();
  void CountRight() { ++correct_; }
  void CountWrong() { ++wrong_; }
  // A question is settled (right, or shown after the last wrong answer) after this long.
  void AddAnswerTime(float seconds) { seconds_ += seconds; }
  // The end, with `questions` in the play's pass. The result stays readable until the next
  // start.
  const PlayResult& Finish(int32_t questions);
  const std::optional<PlayResult>& result() const { return result_; }

 private:
  LevelEntry entry_;
  State state_ = State::Ready;
  int32_t correct_ = 0;
  int32_t wrong_ = 0;
  float seconds_ = 0;
  bool untimed_ = false;
  std::optional<PlayResult> result_;
};
