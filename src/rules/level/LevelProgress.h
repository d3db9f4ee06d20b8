#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/level/HighscoreItem.h"
#include "rules/level/LevelId.h"
#include "rules/level/ProgressStatItem.h"

class FilePrefs;
struct LevelEntry;
struct PlayResult;

// What the store keeps of the player's levels: the best stars and fly score of each level,
// the fly highscore list, the records of finished point-at and multiple-choice plays, and
// the level chosen last. The only code that knows the store's keys for them. It keeps
// nothing itself: every read goes to the store, so whoever reads sees what is stored now.
//
// The keys, as every earlier version of the game wrote them: "3,1StarsEarnedHighest",
// "3,1LevelHighScore" (numbers), "progress3,1" and "highscoreslocal" (JSON lists, see
// ProgressStatItem and HighscoreItem), "lastlevelplayed" ("9,1").
class LevelProgress {
 public:
  static constexpr const char* kHighscoresKey = "highscoreslocal";
  static constexpr const char* kLastChosenKey = "lastlevelplayed";

  // Over the game's store (FilePrefs::Instance()).
  LevelProgress();

  // The best stars earned in the level, 0-3 (0 when none are stored).
  int32_t BestStars(LevelId level) const;
  // A fly level's most places reached in one play (0 when none is stored).
  int32_t HighScore(LevelId level) const;
  // The best stars summed over the world's levels (0 for a world without levels).
  int32_t StarsOfWorld(int32_t world) const;
  // How many stars the world still lacks before its fly level opens; never below 0.
  int32_t StarsNeededToUnlock(int32_t world) const;
  // Only a fly level can be locked: it stays shut until its world's levels together hold as
  // many stars as the world has levels.
  bool IsLocked(const LevelEntry& level) const;

  // The level's records in stored order; a text that does not read whole is kept aside
  // first (StoredList).
  std::vector<ProgressStatItem> Records(LevelId level) const;
  // The fly highscores: one per questionnaire, in the order they first reached the list.
  std::vector<HighscoreItem> FlyHighscores() const;

  // The level chosen last in a level menu; none when nothing (or no level key) is stored.
  std::optional<LevelId> LastChosen() const;
  // Stores it and flushes the store, so the choice survives a crash in the level.
  void SetLastChosen(LevelId level);

  // A finished play into the store (not flushed): the best stars raised to the play's; for a
  // fly level the best score raised and the questionnaire's highscore raised to it, else the
  // play's record added. Both per-level numbers are written, as they always were.
  void Take(const PlayResult& result);
  // Writes the store to its file now; false when that failed.
  bool Save();

  // The records with `record` numbered after the last one in stored order, marked as the
  // latest, duplicates of one day dropped and marks cleared, in progress order. Not stored.
  static std::vector<ProgressStatItem> WithRecord(std::vector<ProgressStatItem> stored,
                                                  ProgressStatItem record);
  // Raises the questionnaire's highscore to `score` (dating it now) when that is higher, or
  // adds one. True when the questionnaire already had one.
  static bool RaiseHighscore(std::vector<HighscoreItem>& list, int32_t world, QuestionName questionnaire,
                             int32_t score);

 private:
  FilePrefs& store_;
};
