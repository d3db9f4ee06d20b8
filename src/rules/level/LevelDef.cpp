#include "rules/level/LevelDef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonHelper.h"
#include "rules/edit/StoredList.h"
#include "rules/level/CountedText.h"
#include "rules/level/GeneralHelper.h"
#include "rules/level/Levels.h"

namespace {

// Formatted in place: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "0" + text.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

LevelDef::LevelDef(int32_t pLevelIndex, int32_t pWorldIndex, std::string pLabel, int32_t pLevelDifficulty,
                   QuestionName pQuestionCode, QuestionType pQuestionType, float /*pObsolate*/,
                   int32_t pExpectedTimeToComplete)
    : LevelIndex(pLevelIndex),
      WorldIndex(pWorldIndex),
      mLabel(std::move(pLabel)),
      LevelDifficulty(pLevelDifficulty),
      mQuestionCode(pQuestionCode),
      mQuestionType(pQuestionType),
      mExpectedTimeToComplete(static_cast<float>(pExpectedTimeToComplete)) {}

std::string LevelDef::Hash() const { return std::to_string(WorldIndex) + "," + std::to_string(LevelIndex); }

void LevelDef::SyncFromPrefs() {
  auto& prefs = FilePrefs::Instance();
  StarsEarnedHighest = prefs.GetInt(StarsKey(), 0);
  LevelHighScore = prefs.GetInt(HighScoreKey(), 0);
}

void LevelDef::SyncToPrefs() {
  auto& prefs = FilePrefs::Instance();
  prefs.SetInt(StarsKey(), StarsEarnedHighest);
  prefs.SetInt(HighScoreKey(), LevelHighScore);
}

void LevelDef::StartPlay() { LevelScore = 0; }

void LevelDef::RegisterResult(int32_t amount, int32_t corrects, int32_t tries, float timed) {
  mQuestionThisLevel = amount;
  mAnswersCorrect = corrects;
  mAnswersGiven = tries;
  mAnswerTimed = timed;
}

void LevelDef::reset() {
  LevelScore = 0;
  LevelHighScore = 0;
  mAnswersCorrect = 0;
  mAnswerTimed = 0.0f;
  StarsEarnedHighest = 0;
}

int32_t LevelDef::_starsEarned() const {
  const int32_t attempts = mAnswersGiven;
  const int32_t correct = mAnswersCorrect;
  const int32_t errors = attempts - correct;
  if (attempts < 1) return -1;
  if (attempts < 3) return 0;
  if (isFlyLevel()) {
    if (correct < 7) return 0;
    if (correct < 15) return 1;
    if (mQuestionThisLevel < 5) return 1;
    if (correct >= 40) return 3;
    return 2;
  }
  if (attempts < 8) return 0;
  const bool inTime = mAnswerTimed <= mExpectedTimeToComplete * static_cast<float>(mQuestionThisLevel);
  if (inTime) {
    if (errors == 0) return 3;
    return errors <= MAX_FOUTEN_2STARS ? 2 : 1;
  }
  if (errors == 0) return 2;
  return errors <= MAX_FOUTEN_2STARS ? 1 : 0;
}

int32_t LevelDef::raiseStarsEarnedHighest() {
  const int32_t stars = _starsEarned();
  if (stars > StarsEarnedHighest) StarsEarnedHighest = stars;
  return stars;
}

int32_t LevelDef::starsEarned() { return raiseStarsEarnedHighest(); }

std::string LevelDef::getResultTitle() {
  switch (raiseStarsEarnedHighest()) {
    case 3:
      return std::string(Levels::UITSTEKEND);
    case 2:
      return std::string(Levels::GOEDGEDAAN);
    case 1:
      return std::string(isFlyLevel() ? Levels::TIJDISOM : Levels::ALLSBEANTWOORD);
    // Nothing answered: a level without questions; a flight that reached no place did badly.
    case -1:
      return std::string(isFlyLevel() ? Levels::NOGEENKEER : Levels::GEENVRAGEN);
    default:
      return std::string(Levels::NOGEENKEER);
  }
}

std::string LevelDef::getResultMessage() {
  const int32_t stars = raiseStarsEarnedHighest();
  if (isFlyLevel()) return GetResultFlyTo();
  if (stars == -1) return std::string(Levels::INGESTELD);
  if (mAnswersCorrect == mAnswersGiven) return Text::Format(Levels::XINEENKEERGOED, mAnswersCorrect);
  return CountedText::Format(mAnswersGiven, Levels::XGOEDINEENPOGING, Levels::XGOEDINYPOGINGEN,
                             mAnswersCorrect, mAnswersGiven);
}

std::string LevelDef::getResultTime() {
  const int32_t stars = raiseStarsEarnedHighest();
  if (isFlyLevel()) return "";
  if (stars == -1) return "-";
  if (!(mAnswerTimed < 1800.0f)) return std::string(Levels::TIJDZZZ);
  return Text::Format(Levels::TIJDLABEL, ClockText(mAnswerTimed));
}

std::string LevelDef::ClockText(float seconds) {
  const float t = seconds > 0 ? seconds : 0;
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int rest = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
  return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string LevelDef::GetResultFlyTo() const {
  return CountedText::Format(mAnswersCorrect, Levels::EENPLAATSBEZOCHT, Levels::XPLAATSENBEZOCHT,
                             mAnswersCorrect);
}

ProgressStatItem LevelDef::GetProgressStat() const {
  return ProgressStatItem(0, mQuestionThisLevel, mAnswersGiven, mAnswersCorrect, mAnswerTimed);
}

std::vector<ProgressStatItem> LevelDef::GetProgressStats() const {
  const std::string text = FilePrefs::Instance().GetString(ProgressKey(), "-");
  if (text.size() <= 2) return {};
  return StoredList::Read<ProgressStatItem>(ProgressKey(), text);
}

std::vector<ProgressStatItem> LevelDef::GetSortedAndCleanedProgressStats() const {
  // Digests are computed once per record: the list has no length limit.
  std::vector<ProgressStatItem> cleaned;
  std::vector<std::string> digests;
  for (ProgressStatItem& item : GetProgressStats()) {
    item.m = false;
    std::string digest = item.MD5Hash();
    if (std::find(digests.begin(), digests.end(), digest) != digests.end()) continue;
    digests.push_back(std::move(digest));
    cleaned.push_back(std::move(item));
  }
  return cleaned;
}

bool LevelDef::ProgressStatsContainsItem(const ProgressStatItem& search,
                                         const std::vector<ProgressStatItem>& list) {
  const std::string digest = search.MD5Hash();
  for (const ProgressStatItem& item : list) {
    if (item.MD5Hash() == digest) return true;
  }
  return false;
}

std::vector<ProgressStatItem> LevelDef::AddAndUpdateProgressStats(ProgressStatItem progressStat) const {
  std::vector<ProgressStatItem> list = GetSortedAndCleanedProgressStats();
  // Numbered from the last record in stored (progress) order, not from the highest number.
  const int32_t last = list.empty() ? 0 : list.back().n;
  progressStat.n = last < std::numeric_limits<int32_t>::max() ? last + 1 : last;
  progressStat.m = true;
  list.push_back(std::move(progressStat));
  GeneralHelper::SortProgressStatItemList(list);
  return list;
}

void LevelDef::SetProgressStats(const std::vector<ProgressStatItem>& progressStats) const {
  FilePrefs::Instance().SetString(ProgressKey(), JsonHelper::ToJson(progressStats));
}
