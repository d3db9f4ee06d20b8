#include "rules/level/LevelDef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/StoredList.h"
#include "rules/level/CountedText.h"
#include "rules/level/Levels.h"
#include "rules/level/PlaySettings.h"
#include "rules/level/ProgressStatOrder.h"

namespace {

// Formatted in place: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "0" + text.
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

LevelDef::LevelDef(int32_t levelIndex, int32_t worldIndex, std::string label, int32_t levelDifficulty,
                   QuestionName questionCode, QuestionType questionType, float /*unused*/,
                   int32_t expectedTimeToComplete)
    : levelIndex(levelIndex),
      worldIndex(worldIndex),
      label(std::move(label)),
      levelDifficulty(levelDifficulty),
      questionCode(questionCode),
      questionType(questionType),
      expectedTimeToComplete(static_cast<float>(expectedTimeToComplete)) {}

std::string LevelDef::Hash() const { return std::to_string(worldIndex) + "," + std::to_string(levelIndex); }

void LevelDef::SyncFromPrefs() {
  auto& prefs = FilePrefs::Instance();
  starsEarnedHighest = prefs.GetInt(StarsKey(), 0);
  levelHighScore = prefs.GetInt(HighScoreKey(), 0);
}

void LevelDef::SyncToPrefs() {
  auto& prefs = FilePrefs::Instance();
  prefs.SetInt(StarsKey(), starsEarnedHighest);
  prefs.SetInt(HighScoreKey(), levelHighScore);
}

void LevelDef::StartPlay() {
  levelScore = 0;
  untimed = !IsFlyLevel() && PlaySettings::Untimed();
}

void LevelDef::RegisterResult(int32_t amount, int32_t corrects, int32_t tries, float timed) {
  questionThisLevel = amount;
  answersCorrect = corrects;
  answersGiven = tries;
  answerTimed = timed;
}

void LevelDef::Reset() {
  levelScore = 0;
  levelHighScore = 0;
  answersCorrect = 0;
  answerTimed = 0.0f;
  starsEarnedHighest = 0;
}

int32_t LevelDef::ComputedStars() const {
  const int32_t attempts = answersGiven;
  const int32_t correct = answersCorrect;
  const int32_t errors = attempts - correct;
  if (attempts < 1) return -1;
  if (attempts < 3) return 0;
  if (IsFlyLevel()) {
    if (correct < 7) return 0;
    if (correct < 15) return 1;
    if (questionThisLevel < 5) return 1;
    if (correct >= 40) return 3;
    return 2;
  }
  if (attempts < 8) return 0;
  if (untimed) {
    if (errors == 0) return 3;
    return errors <= kMaxMistakesUntimedTwoStars ? 2 : 1;
  }
  const bool inTime = answerTimed <= expectedTimeToComplete * static_cast<float>(questionThisLevel);
  if (inTime) {
    if (errors == 0) return 3;
    return errors <= kMaxMistakesForTwoStars ? 2 : 1;
  }
  if (errors == 0) return 2;
  return errors <= kMaxMistakesForTwoStars ? 1 : 0;
}

int32_t LevelDef::RaiseStarsEarnedHighest() {
  const int32_t stars = ComputedStars();
  if (stars > starsEarnedHighest) starsEarnedHighest = stars;
  return stars;
}

int32_t LevelDef::EarnStars() { return RaiseStarsEarnedHighest(); }

std::string LevelDef::GetResultTitle() {
  switch (RaiseStarsEarnedHighest()) {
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

std::string LevelDef::GetResultMessage() {
  const int32_t stars = RaiseStarsEarnedHighest();
  if (IsFlyLevel()) return GetResultFlyTo();
  if (stars == -1) return std::string(Levels::kIngesteld);
  if (answersCorrect == answersGiven) return Text::Format(Levels::kXInEenKeerGoed, answersCorrect);
  return CountedText::Format(answersGiven, Levels::kXGoedInEenPoging, Levels::kXGoedInYPogingen,
                             answersCorrect, answersGiven);
}

std::string LevelDef::GetResultTime() {
  const int32_t stars = RaiseStarsEarnedHighest();
  if (IsFlyLevel()) return "";
  if (stars == -1) return "-";
  if (untimed) return std::string(Levels::kZonderTijd);
  if (!(answerTimed < 1800.0f)) return std::string(Levels::kTijdSlapend);
  return Text::Format(Levels::kTijdLabel, ClockText(answerTimed));
}

std::string LevelDef::ClockText(float seconds) {
  const float t = seconds > 0 ? seconds : 0;
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int rest = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
  return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

std::string LevelDef::GetResultFlyTo() const {
  return CountedText::Format(answersCorrect, Levels::kEenPlaatsBezocht, Levels::kXPlaatsenBezocht,
                             answersCorrect);
}

ProgressStatItem LevelDef::GetProgressStat() const {
  return ProgressStatItem(0, questionThisLevel, answersGiven, answersCorrect, answerTimed);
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
  ProgressStatOrder::Sort(list);
  return list;
}

void LevelDef::SetProgressStats(const std::vector<ProgressStatItem>& progressStats) const {
  FilePrefs::Instance().SetString(ProgressKey(), JsonDocument::ToJson(progressStats));
}
