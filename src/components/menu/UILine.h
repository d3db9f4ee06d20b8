#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "rules/quiz/Question.h"

class UIOnOff;
struct Sprite;
namespace UI {
class Text;
}

// One line of the question selection: the question's text and two switches, one for the
// world's levels one and two, one for three and four.
class UILine : public Component {
 public:
  UI::Text* label = nullptr;
  std::array<UIOnOff*, 2> checkbox{};
  std::vector<const Sprite*> backgrounds;  // alternate lines

  void Init(int32_t num, const Question& question);
  // The switches show the question's difficulty.
  void UpdateFromQuestion(const Question& question);
  // Another text than the question's name (two questions of one name told apart).
  void ShowLabel(const std::string& text);
  // The question takes what the switches show (marked as the player's choice when it changed).
  void UpdateToQuestion(Question& question) const;
};
