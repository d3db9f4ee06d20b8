#pragma once
#include <optional>
#include <vector>

#include "rules/level/HighscoreItem.h"

// The local fly highscores under "highscoreslocal": one record per questionnaire, in the
// order their questionnaires first reached the list. Free of engine types; HighscoreManager
// puts it on the component lifecycle.
class HighscoreList {
 public:
  static constexpr const char* kPrefsKey = "highscoreslocal";

  // Empty until loaded.
  std::optional<std::vector<HighscoreItem>> highscores;
  bool inSync = false;  // kept with the list; nothing reads it

  bool IsLoaded() const { return highscores.has_value(); }
  // Replaces the list with the stored records (none when absent or unreadable; a text that
  // does not read whole is kept aside first, see StoredList).
  void SyncFromPrefs();
  // Stores the list without indentation and logs the text; does not flush. Does nothing while
  // the list is not loaded, so the stored records are never replaced by an empty list.
  void SyncToPrefs() const;
  // A copy in list order; empty when not loaded.
  std::vector<HighscoreItem> GetHighscores() const;
  // Raises the questionnaire's record to `score` (dating it now) when that is higher. True
  // when the questionnaire already had a record; false when a new one was added.
  bool AddOrUpdateHighscore(int32_t world, QuestionName questionnaire, int32_t score);
};
