#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

class FadeAlpha;
namespace UI {
class Text;
}

// A two-line text panel: the main line (a question, a title) and the sub line (welcome,
// feedback, the final result), each with a fade of its own. Null texts are ignored.
class UIMainAndSub : public Component {
 public:
  UI::Text* mainText = nullptr;
  UI::Text* subText = nullptr;
  FadeAlpha* mainTextFade = nullptr;  // on the main line's object; found at start
  FadeAlpha* subTextFade = nullptr;
  // Optional: a sign beside the sub line, so that right and wrong show by more than their
  // colour; it fades with the line.
  UI::Text* subSign = nullptr;
  // Whether the lines are read out by a screen reader as they are set.
  bool announce = false;
  enum class Sign { None, Right, Wrong };
  static constexpr const char* kRightSign = "\u2713";  // ✓
  static constexpr const char* kWrongSign = "\u2717";  // ✗

  void ClearTexts();
  // A line set while no fade runs on it is shown fully, also after an earlier fade-out.
  void SetMainText(const std::string& text);
  void SetMainText(const char* text);
  // Starts from invisible.
  void SetMainTextFadeIn(const std::string& text, float time, float delay);
  void MainTextFadeOut(float time, float delay);
  // Whether the main line is still fading in (the question not yet fully shown).
  bool MainTextFadingIn() const;
  void SetSubText(const std::string& text, Color color, Sign sign = Sign::None);
  void SetSubText(const char* text, Color color);
  void SetSubTextAndFadeOut(const std::string& text, Color color, float time, float delay,
                            Sign sign = Sign::None);
  // Counts the sub line's settings: a line set again with the same words is news too.
  int subTextSets() const { return subTextSets_; }

 protected:
  // First frame: the fades of both lines.
  void Start() override;
  // Every frame: the sign as visible as its line.
  void LateUpdate() override;

 private:
  FadeAlpha* MainFade();
  FadeAlpha* SubFade();
  int subTextSets_ = 0;
};
