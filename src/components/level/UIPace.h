#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

class QuestionManager;
class RectTransform;
namespace UI {
class Image;
class Text;
}  // namespace UI

// The pace of a point-at or multiple-choice play in the header: the answer time so far
// against the time that three stars allow (the level's seconds per question times its
// questions), as a clock "00:21 / 00:36" and a bar that fills towards that time. Shown
// from the start of the quiz; hidden in fly levels, which show their countdown instead, and
// in untimed plays.
class UIPace : public Component {
 public:
  QuestionManager* questionManager = nullptr;
  GameObject* content = nullptr;  // shown and hidden with the pace
  UI::Text* clock = nullptr;
  RectTransform* barFill = nullptr;  // anchored on its left; its width is the share of the time
  UI::Image* barImage = nullptr;
  Color inTime = Color::FromRgb(0x009E73);
  Color nearlyOut = Color::FromRgb(0xE69F00);  // from 80 % of the time on
  Color outOfTime = Color::FromRgb(0xD55E00);

  // Seconds the three stars allow for the play; 0 before the quiz is prepared.
  float Budget() const;
  // The clock's text for a time and a budget.
  static std::string ClockLine(float seconds, float budget);

 protected:
  // Every frame: shown or hidden by the level and the quiz's state, then brought up to date.
  void Update() override;
};
