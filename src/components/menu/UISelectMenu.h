#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/LinePool.h"
#include "rules/quiz/Question.h"

class Questionnaire;
class RectTransform;
class UILine;
namespace UI {
class Text;
}

// The question selection of one world: a line per question of the world's questionnaire
// (built-in and custom), each with a switch for levels one and two and one for three and
// four. Sorting by the title, presets, and a shortcut to the level played last. Leaving the
// view stores every changed choice.
class UISelectMenu : public Component {
 public:
  static constexpr float kLineHeight = 64;  // lines a finger taps: their switches are 44 points high

  Prefab lineTemplate;
  GameObject* firstLine = nullptr;
  UI::Text* header = nullptr;
  RectTransform* contentHolder = nullptr;
  GameObject* directPlayButton = nullptr;
  int32_t currentSort = 0;  // the next title tap: 0 by text, 1 by catalogue order

  UISelectMenu();
  ~UISelectMenu() override;

  void Init(int32_t worldNum);
  // The world's questions in the order shown, and their lines.
  const std::vector<QuestionPtr>& questions() const { return questions_; }
  const std::vector<UILine*>& lines() const { return selectLines_; }
  void OnTitleButton();
  // 0: back to the catalogue's presets; any other value: those bits off for every question.
  void OnPresetButton(int32_t action);
  void OnDirectPlayButton();
  // The switches into the questions, and every changed one into the store.
  void SyncLevelPrefs();

  // Level 3 for world 1 (and below), level 1 for the others.
  static int32_t RepresentativeLevel(int32_t worldNum) { return worldNum <= 1 ? 3 : 1; }

 protected:
  // Leaving the view stores the choices.
  void OnDisable() override;

 private:
  GameObject* TakeLine();

  std::unique_ptr<Questionnaire> questionnaire_;
  std::vector<QuestionPtr> questions_;
  UI::LinePool poolLineObjects_;
  std::vector<UILine*> selectLines_;
  void RefreshLines();
};
