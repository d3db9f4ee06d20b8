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
  static constexpr int32_t MAX_FOUTEN_2STARS = 3;

  int32_t LevelIndex = 0;
  int32_t WorldIndex = 0;
  std::string mLabel;
  int32_t LevelDifficulty = 0;  // bit mask matched against question difficulties
  QuestionName mQuestionCode = QuestionName::WAAR_PROVINCIES;
  QuestionType mQuestionType = QuestionType::AANWIJZEN;
  int32_t LevelScore = 0;  // correct answers of the running play; the fly score
  int32_t LevelHighScore = 0;
  float mExpectedTimeToComplete = 0.0f;  // seconds per question; a fly level's starting flight time
  int32_t StarsEarnedHighest = 0;
  int32_t mQuestionThisLevel = 0;
  int32_t mAnswersCorrect = 0;
  int32_t mAnswersGiven = 0;
  float mAnswerTimed = 0.0f;

  LevelDef() = default;
  LevelDef(int32_t pLevelIndex, int32_t pWorldIndex, std::string pLabel, int32_t pLevelDifficulty,
           QuestionName pQuestionCode, QuestionType pQuestionType, float pObsolate,
           int32_t pExpectedTimeToComplete);

  // The level's key in the stores, the last level played and the scene parameter: "3,1".
  std::string Hash() const;

  // Loads StarsEarnedHighest and LevelHighScore from the file-backed store (absent: 0).
  void SyncFromPrefs();
  // Writes both back; does not flush.
  void SyncToPrefs();

  // Called when a play begins: the running count starts from zero, so a replayed fly level
  // scores (and sets its highscore from) that play alone.
  void StartPlay();
  void RegisterResult(int32_t amount, int32_t corrects, int32_t tries, float timed);
  // Zeroes the running count, the bests and the latest counts.
  void reset();

  // -1 when nothing was answered, else 0-3; changes nothing.
  int32_t _starsEarned() const;
  // The computed stars; raises StarsEarnedHighest to them.
  int32_t starsEarned();
  // The end-of-level lines; each also raises StarsEarnedHighest as starsEarned() does.
  std::string getResultTitle();
  std::string getResultMessage();
  std::string getResultTime();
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
  int32_t raiseStarsEarnedHighest();
  bool isFlyLevel() const { return mQuestionType == QuestionType::VLIEGEN; }
};
