#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/level/ProgressStatItem.h"
#include "rules/vocabulary/Vocabulary.h"

// One playable level: its fixed definition, the counts of its latest play, its stored bests,
// and the rules that turn a play into stars and result texts. The shared objects live in
// Levels for the whole run.
class LevelDef {
 public:
  // Wrong attempts that still allow the middle star outcome.
  static constexpr int32_t kMaxMistakesForTwoStars = 3;
  // The same without a clock.
  static constexpr int32_t kMaxMistakesUntimedTwoStars = 2;

  int32_t levelIndex = 0;
  int32_t worldIndex = 0;
  std::string label;
  int32_t levelDifficulty = 0;  // bit mask matched against question difficulties
  QuestionName questionCode = QuestionName::WAAR_PROVINCIES;
  QuestionType questionType = QuestionType::AANWIJZEN;
  int32_t levelScore = 0;  // correct answers of the running play; the fly score
  int32_t levelHighScore = 0;
  float expectedTimeToComplete = 0.0f;  // seconds per question; a fly level's starting flight time
  int32_t starsEarnedHighest = 0;
  int32_t questionThisLevel = 0;
  int32_t answersCorrect = 0;
  int32_t answersGiven = 0;
  float answerTimed = 0.0f;
  // The running play is untimed ("Zonder tijd", read when it starts): its stars count the
  // mistakes alone. Fly levels keep their clock.
  bool untimed = false;

  LevelDef() = default;
  LevelDef(int32_t levelIndex, int32_t worldIndex, std::string label, int32_t levelDifficulty,
           QuestionName questionCode, QuestionType questionType, float unused,
           int32_t expectedTimeToComplete);

  // The level's key in the stores, the last level played and the scene parameter: "3,1".
  std::string Hash() const;

  // Loads starsEarnedHighest and levelHighScore from the file-backed store (absent: 0).
  void SyncFromPrefs();
  // Writes both back; does not flush.
  void SyncToPrefs();

  // Called when a play begins: the running count starts from zero, so a replayed fly level
  // scores (and sets its highscore from) that play alone; untimed follows the player's setting.
  void StartPlay();
  void RegisterResult(int32_t amount, int32_t corrects, int32_t tries, float timed);
  // Zeroes the running count, the bests and the latest counts.
  void Reset();

  // -1 when nothing was answered, else 0-3; changes nothing. Untimed: 3 without mistakes,
  // 2 with one or two, 1 with more (a play too short for stars still earns none).
  int32_t ComputedStars() const;
  // The computed stars; raises starsEarnedHighest to them.
  int32_t EarnStars();
  // The end-of-level lines; each also raises starsEarnedHighest as EarnStars() does.
  std::string GetResultTitle();
  std::string GetResultMessage();
  std::string GetResultTime();
  // Seconds as the end panel writes them: "mm:ss", whole seconds cut off (65.9 gives 01:05).
  static std::string ClockText(float seconds);
  std::string GetResultFlyTo() const;

  // A record of the latest play, number 0, dated now.
  ProgressStatItem GetProgressStat() const;
  // The stored records in stored order; a text that does not read whole is kept aside (StoredList).
  std::vector<ProgressStatItem> GetProgressStats() const;
  // The stored records in stored order, marks cleared, later duplicates dropped.
  std::vector<ProgressStatItem> GetSortedAndCleanedProgressStats() const;
  static bool ProgressStatsContainsItem(const ProgressStatItem& search,
                                        const std::vector<ProgressStatItem>& list);
  // The stored records with progressStat numbered, marked and added, in progress order; not stored.
  std::vector<ProgressStatItem> AddAndUpdateProgressStats(ProgressStatItem progressStat) const;
  void SetProgressStats(const std::vector<ProgressStatItem>& progressStats) const;

  std::string StarsKey() const { return Hash() + "StarsEarnedHighest"; }
  std::string HighScoreKey() const { return Hash() + "LevelHighScore"; }
  std::string ProgressKey() const { return "progress" + Hash(); }

 private:
  int32_t RaiseStarsEarnedHighest();
  bool IsFlyLevel() const { return questionType == QuestionType::VLIEGEN; }
};
