/*
 * Reads and writes the player's progress under text keys built from the level's own key prefix. A
 * finished play enters through Take, which reads what is stored, merges the play into it and
 * writes the whole value back; the records and the fly highscores are each one JSON text that is
 * replaced entirely. Nothing reaches the file until the store is flushed, which Save and
 * SetLastChosen do. The locking of fly levels is worked out on each call from the stored stars and
 * the level table.
 */
#include "rules/level/LevelProgress.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/StoredList.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "rules/level/ProgressStatOrder.h"

namespace {

std::string StarsKey(LevelId level) { return level.KeyPrefix() + "StarsEarnedHighest"; }
std::string HighScoreKey(LevelId level) { return level.KeyPrefix() + "LevelHighScore"; }
std::string RecordsKey(LevelId level) { return "progress" + level.KeyPrefix(); }

}  // namespace

LevelProgress::LevelProgress() : store_(FilePrefs::Instance()) {}

int32_t LevelProgress::BestStars(LevelId level) const { return store_.GetInt(StarsKey(level), 0); }

int32_t LevelProgress::HighScore(LevelId level) const { return store_.GetInt(HighScoreKey(level), 0); }

int32_t LevelProgress::StarsOfWorld(int32_t world) const {
  int32_t sum = 0;
  for (const LevelEntry* level : Levels::GetLevelsOfWorld(world)) sum += BestStars(level->id);
  return sum;
}

int32_t LevelProgress::StarsNeededToUnlock(int32_t world) const {
  // The fly level counts towards the number as well. World 3 has five levels, so with 3 stars
  // earned 2 are still needed; adding a level to the table raises the bar by one.
  return std::max(0, Levels::GetNumLevelsOfWorld(world) - StarsOfWorld(world));
}

bool LevelProgress::IsLocked(const LevelEntry& level) const {
  return level.IsFlyLevel() && StarsNeededToUnlock(level.id.world) > 0;
}

std::vector<ProgressStatItem> LevelProgress::Records(LevelId level) const {
  const std::string key = RecordsKey(level);
  const std::string text = store_.GetString(key, "-");
  // Both the fallback "-" and an empty list "[]" stop here, so neither is handed to the reader as
  // a document.
  if (text.size() <= 2) return {};
  return StoredList::Read<ProgressStatItem>(key, text);
}

std::vector<HighscoreItem> LevelProgress::FlyHighscores() const {
  const std::string text = store_.GetString(kHighscoresKey, "-");
  // This limit is one lower than in Records: the fallback "-" stops here, but "[]" goes on to the
  // reader.
  if (text.size() <= 1) return {};
  return StoredList::Read<HighscoreItem>(kHighscoresKey, text);
}

std::optional<LevelId> LevelProgress::LastChosen() const {
  return LevelId::Parse(store_.GetString(kLastChosenKey, ""));
}

void LevelProgress::SetLastChosen(LevelId level) {
  store_.SetString(kLastChosenKey, level.ToString());
  store_.Flush();
}

void LevelProgress::Take(const PlayResult& result) {
  const LevelId level = result.level;
  // A play without answers gives -1 stars; with nothing stored the 0 from BestStars wins, so -1 is
  // not written.
  const int32_t stars = std::max(BestStars(level), result.Stars());
  int32_t highScore = HighScore(level);
  if (result.IsFlyLevel()) {
    highScore = std::max(highScore, result.correct);
    std::vector<HighscoreItem> list = FlyHighscores();
    // The raised level score goes in, not this play's own: with 12 stored and 9 reached now, the
    // list is raised to 12 if it was behind.
    RaiseHighscore(list, level.world, result.questionName, highScore);
    const std::string text = JsonDocument::ToJson(list);
    Log::Info(text);
    store_.SetString(kHighscoresKey, text);
  } else {
    store_.SetString(RecordsKey(level), JsonDocument::ToJson(WithRecord(Records(level), result.Record())));
  }
  store_.SetInt(StarsKey(level), stars);
  store_.SetInt(HighScoreKey(level), highScore);
}

bool LevelProgress::Save() { return store_.Flush(); }

std::vector<ProgressStatItem> LevelProgress::WithRecord(std::vector<ProgressStatItem> stored,
                                                        ProgressStatItem record) {
  // Digests are computed once per record: the list has no length limit.
  std::vector<ProgressStatItem> list;
  std::vector<std::string> digests;
  for (ProgressStatItem& item : stored) {
    // Cleared on every stored record, so that only the new one carries the mark when the list is
    // written.
    item.m = false;
    std::string digest = item.MD5Hash();
    // The first of several records with the same digest stays, the later ones fall away.
    if (std::find(digests.begin(), digests.end(), digest) != digests.end()) continue;
    digests.push_back(std::move(digest));
    list.push_back(std::move(item));
  }
  // Numbered from the last record in stored (progress) order, not from the highest number.
  const int32_t last = list.empty() ? 0 : list.back().n;
  // Stored numbers 5, 1, 2 in that order make the new one 3. At the largest int the number
  // repeats, since adding one would overflow.
  record.n = last < std::numeric_limits<int32_t>::max() ? last + 1 : last;
  record.m = true;
  list.push_back(std::move(record));
  // Sorting has to come after the numbering, which relies on the stored order.
  ProgressStatOrder::Sort(list);
  return list;
}

bool LevelProgress::RaiseHighscore(std::vector<HighscoreItem>& list, int32_t world,
                                   QuestionName questionnaire, int32_t score) {
  const std::string name = ToString(questionnaire);
  for (HighscoreItem& item : list) {
    if (item.q != name) continue;
    // An equal score leaves the item as it is, with the data of the earlier play.
    if (item.s < score) item.UpdateHighScoreAndData(score);
    return true;
  }
  list.emplace_back(score, world, questionnaire);
  return false;
}
