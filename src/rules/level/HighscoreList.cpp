#include "rules/level/HighscoreList.h"

#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/StoredList.h"

void HighscoreList::SyncFromPrefs() {
  highscores.emplace();
  const std::string text = FilePrefs::Instance().GetString(kPrefsKey, "-");
  if (text.size() > 1) *highscores = StoredList::Read<HighscoreItem>(kPrefsKey, text);
}

void HighscoreList::SyncToPrefs() const {
  if (!IsLoaded()) return;
  const std::string text = JsonDocument::ToJson(*highscores);
  Log::Info(text);
  FilePrefs::Instance().SetString(kPrefsKey, text);
}

std::vector<HighscoreItem> HighscoreList::GetHighscores() const {
  return IsLoaded() ? *highscores : std::vector<HighscoreItem>{};
}

bool HighscoreList::AddOrUpdateHighscore(int32_t world, QuestionName questionnaire, int32_t score) {
  if (!IsLoaded()) SyncFromPrefs();
  const std::string name = ToString(questionnaire);
  for (HighscoreItem& item : *highscores) {
    if (item.q != name) continue;
    if (item.s < score) item.UpdateHighScoreAndData(score);
    return true;
  }
  highscores->emplace_back(score, world, questionnaire);
  return false;
}
