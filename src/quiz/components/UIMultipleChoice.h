#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/TweenValue.h"
#include "engine/core/Component.h"
#include "quiz/Question.h"
#include "vocabulary/MapName.h"

class MarkerControl;
class QuestionManager;
namespace UI {
class Text;
}

// The answer panel of multiple-choice levels: fills the answer buttons for the question
// asked, slides to the side of the screen away from the asked place and aims the camera so
// that the place stays in view.
class UIMultipleChoice : public Component, public IMessageReceiver {
 public:
  // One text per answer button; each text's parent is the button and carries a MarkerControl.
  std::vector<UI::Text*> ChoiceAnswers;
  QuestionManager* questionManager = nullptr;
  float VerticalOffsetReAllignment = 300;
  float VerticalLowPosition = -1;  // negative: not measured yet

  // `answers`: the shuffled alternatives, the asked question among them.
  void SetAnswers(const std::vector<QuestionPtr>& answers, const Question& question);
  void InitVerticalOffsets();
  void EnterAnswer(MarkerControl* answer);
  void ShowCorrect(MapName correct);
  void doHorizontalTweenHeaderAllButtons(float toPosX, float duration);
  void doVerticalTweenHeaderAllButtons(float toPosY, float duration);
  void tweenOnUpdateCallBackRectTransformX(float newValue);
  void tweenOnUpdateCallBackRectTransformY(float newValue);
  bool OnMessage(std::string_view name, const TweenValue& value) override;

 private:
  static MarkerControl* ButtonMarker(const UI::Text* text);
  void AimCamera(const Question& question) const;
};
