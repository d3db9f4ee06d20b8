#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "rules/quiz/Question.h"
#include "rules/vocabulary/MapName.h"

class MarkerControl;
class QuestionManager;
struct Sprite;
namespace UI {
class Button;
class Text;
}  // namespace UI

// The answer panel of multiple-choice levels: fills the answer buttons for the question
// asked, slides to the side of the screen away from the asked place and aims the camera so
// that the place stays in view.
class UIMultipleChoice : public Component {
 public:
  // One text per answer button; each text's parent is the button and carries a MarkerControl.
  std::vector<UI::Text*> choiceAnswers;
  QuestionManager* questionManager = nullptr;
  float verticalOffsetRealignment = 300;
  float verticalLowPosition = -1;  // negative: not measured yet
  // What the high position leaves of the holder's height: the panel's own height and the gaps
  // above and below it (the authored panel is about 214 high).
  float highPositionClearance = 240;
  // The pictures of a button once the question is settled (none: the button keeps its own).
  const Sprite* rightSprite = nullptr;
  const Sprite* wrongSprite = nullptr;

  // One button's answer: its question, and the marker of its place (null without one).
  struct Answer {
    QuestionPtr question;
    const MarkerControl* place = nullptr;
  };

  // `answers`: the shuffled alternatives, the asked question among them; `askedPlace` is
  // the asked question's marker, which the camera keeps in view.
  void SetAnswers(const std::vector<Answer>& answers, const Question& question,
                  const MarkerControl* askedPlace);
  void InitVerticalOffsets();
  void EnterAnswer(MarkerControl* answer);
  // Also marks the right button with rightSprite.
  void ShowCorrect(MapName correct);
  // The chosen button turns right or wrong, its caption signed with a check or a cross;
  // the next SetAnswers gives all their own back.
  void MarkAnswer(const MarkerControl& chosen, bool right);
  void DoHorizontalTweenHeaderAllButtons(float toPosX, float duration);
  void DoVerticalTweenHeaderAllButtons(float toPosY, float duration);
  // Whether the panel is still sliding to its place for the question asked.
  bool IsSliding() const;

 protected:
  // Every frame: keys 1 to 4 press the answer buttons.
  void Update() override;

 private:
  // The panel's anchored position; an axis without a value stays.
  void MoveTo(std::optional<float> x, std::optional<float> y);
  static MarkerControl* ButtonMarker(const UI::Text* text);
  UI::Button* AnswerButton(size_t index) const;
  void TakeKeyboardFocus() const;
  static void Sign(UI::Text* text, bool right);
  void SetButtonSprite(const UI::Text* text, const Sprite* sprite);
  void RestoreButtonSprites();
  std::vector<const Sprite*> ownSprites_;  // per button, taken at the first SetAnswers
  void AimCamera(const Question& question, const MarkerControl* place) const;
};
