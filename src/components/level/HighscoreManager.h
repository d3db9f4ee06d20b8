#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "rules/level/HighscoreList.h"

// Keeps the fly highscore list loaded while enabled and stores it when disabled (leaving the
// scene); the list is written to the file at the store's next flush.
class HighscoreManager : public Component {
 public:
  HighscoreList list;

  std::vector<HighscoreItem> GetHighscores() const { return list.GetHighscores(); }
  bool AddOrUpdateHighscore(int32_t world, QuestionName questionnaire, int32_t score) {
    return list.AddOrUpdateHighscore(world, questionnaire, score);
  }
  void SyncFromPrefs() { list.SyncFromPrefs(); }
  void SyncToPrefs() { list.SyncToPrefs(); }

 protected:
  void OnEnable() override {
    if (!list.IsLoaded()) list.SyncFromPrefs();
  }
  void OnDisable() override { list.SyncToPrefs(); }
};
