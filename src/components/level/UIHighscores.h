#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LinePool.h"

class RectTransform;
struct LevelEntry;
class UIScoreLine;
namespace UI {
class Text;
}

// The score list: up to 50 lines of either the local fly highscores or the progress
// records of a level, as the store holds them (LevelProgress). Line objects are pooled: made on demand,
// hidden when the list is refilled and reused in pool order.
class UIHighscores : public Component {
 public:
  static constexpr int32_t kMaxLines = 50;
  static constexpr float kLineHeight = 32;

  Prefab lineTemplate;              // carries a UIScoreLine and a layout rectangle
  GameObject* firstLine = nullptr;  // where the first line goes; hidden once filled
  UI::Text* header = nullptr;
  GameObject* noScoreText = nullptr;
  GameObject* backIcon = nullptr;
  RectTransform* contentHolder = nullptr;

  // The stored records of a point-at or multiple-choice level; the fly highscores otherwise
  // (and without a level).
  void Init(const LevelEntry* level);
  void ShowHighscoresFlying();
  void ShowProgress(const LevelEntry& level);
  // The lines shown, in list order.
  const std::vector<UIScoreLine*>& scoreLines() const { return scoreLines_; }
  // Every line object made so far, shown or not.
  const UI::LinePool& linePool() const { return poolLineObjects_; }
  void PreparePoolObjects();
  // A hidden pooled line, or a new one, placed at the first line's position.
  GameObject* PoolTemplateLine();

 private:
  UI::LinePool poolLineObjects_;  // every line object made so far, reused
  std::vector<UIScoreLine*> scoreLines_;

  // Lines for `count` records; `fill` fills line i.
  template <typename Fill>
  void FillLines(int32_t count, Fill fill);
};
