#include "components/quiz/UIMultipleChoice.h"

#include <cmath>

#include "components/map/CameraHandler.h"
#include "components/map/MarkerControl.h"
#include "components/quiz/QuestionManager.h"
#include "components/quiz/UIMainAndSub.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kSlideSeconds = 1.5f;
constexpr float kCameraSeconds = 1.0f;
constexpr float kCameraShift = 25.0f;
constexpr float kShowCorrectSeconds = 2.5f;
}  // namespace

MarkerControl* UIMultipleChoice::ButtonMarker(const UI::Text* text) {
  if (!text) return nullptr;
  const Transform* button = text->transform().parent();
  return button ? button->gameObject().GetComponent<MarkerControl>() : nullptr;
}

namespace {
UI::Image* ButtonImage(const UI::Text* text) {
  const Transform* button = text ? text->transform().parent() : nullptr;
  return button ? button->gameObject().GetComponent<UI::Image>() : nullptr;
}
}  // namespace

void UIMultipleChoice::SetButtonSprite(const UI::Text* text, const Sprite* sprite) {
  if (UI::Image* image = ButtonImage(text); image && sprite) image->sprite = sprite;
}

void UIMultipleChoice::RestoreButtonSprites() {
  if (ownSprites_.empty()) {
    for (const UI::Text* text : choiceAnswers) {
      const UI::Image* image = ButtonImage(text);
      ownSprites_.push_back(image ? image->sprite : nullptr);
    }
  }
  for (size_t i = 0; i < choiceAnswers.size() && i < ownSprites_.size(); ++i)
    SetButtonSprite(choiceAnswers[i], ownSprites_[i]);
}

void UIMultipleChoice::MarkAnswer(const MarkerControl& chosen, bool right) {
  for (UI::Text* text : choiceAnswers) {
    if (ButtonMarker(text) != &chosen) continue;
    SetButtonSprite(text, right ? rightSprite : wrongSprite);
    Sign(text, right);
  }
}

void UIMultipleChoice::Sign(UI::Text* text, bool right) {
  const std::string sign = std::string(right ? UIMainAndSub::kRightSign : UIMainAndSub::kWrongSign) + " ";
  if (text && !Text::StartsWith(text->text, sign)) text->text = sign + text->text;
}

void UIMultipleChoice::Update() {
  // Keys 1 to 4 pick the answers in their order (left to right, row by row).
  Input* input = engine().GetSystem<Input>();
  if (!input) return;
  const Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
  for (size_t i = 0; i < choiceAnswers.size() && i < 4; ++i) {
    UI::Button* press = AnswerButton(i);
    if (press && press->IsInteractable() && input->ConsumeKeyDown(keys[i])) press->Press();
  }
}

void UIMultipleChoice::SetAnswers(const std::vector<Answer>& answers, const Question& question,
                                  const MarkerControl* askedPlace) {
  Log::Info(Text::Format("answers {0},  buttons: {1}", answers.size(), choiceAnswers.size()));
  RestoreButtonSprites();
  for (size_t i = 0; i < choiceAnswers.size(); ++i) {
    UI::Text* text = choiceAnswers[i];
    if (!text) continue;
    Transform* buttonTransform = text->transform().parent();
    GameObject& button = buttonTransform ? buttonTransform->gameObject() : text->gameObject();
    if (i >= answers.size() || !answers[i].question) {
      button.SetActive(false);
      continue;
    }
    const Question& a = *answers[i].question;
    text->text = a.name;
    // The asked place may lack a marker of its own; its answer then stands for it.
    const MarkerControl* place = answers[i].place;
    const MapName mapName = place ? place->mapName : a.mapAnswer;
    button.name = ToString(mapName);
    if (mapName == MapName::CUSTOM) button.name = place ? place->gameObject().name : a.name;
    if (MarkerControl* marker = button.GetComponent<MarkerControl>()) {
      marker->mapName = mapName;
      marker->SetInplay(true);
    }
    button.SetActive(true);
  }

  TakeKeyboardFocus();

  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  const float x = rect->anchoredPosition.x;
  float y = verticalLowPosition;
  if (y < 0) {
    InitVerticalOffsets();
    y = verticalLowPosition;
  }
  if (!question.choicePanelAtLow) y += verticalOffsetRealignment;
  DoHorizontalTweenHeaderAllButtons(question.choicePanelAtLeft ? -std::fabs(x) : std::fabs(x), kSlideSeconds);
  DoVerticalTweenHeaderAllButtons(y, kSlideSeconds);
  AimCamera(question, askedPlace);
}

UI::Button* UIMultipleChoice::AnswerButton(size_t index) const {
  const UI::Text* text = index < choiceAnswers.size() ? choiceAnswers[index] : nullptr;
  const Transform* button = text ? text->transform().parent() : nullptr;
  return button ? button->gameObject().GetComponent<UI::Button>() : nullptr;
}

void UIMultipleChoice::TakeKeyboardFocus() const {
  // The answers are what the keys are for: the focus the start dialog handed on (to the
  // pause button, the only one there before the panel came) moves to the first answer, so
  // Enter answers instead of pausing. A focus already on an answer stays where it is.
  auto* focus = engine().GetSystem<FocusSystem>();
  UI::Button* first = AnswerButton(0);
  if (!focus || !first || !first->gameObject().activeSelf()) return;
  for (size_t i = 0; i < choiceAnswers.size(); ++i) {
    if (focus->focused() && focus->focused() == AnswerButton(i)) return;
  }
  focus->Focus(first, focus->ringShown());
}

void UIMultipleChoice::AimCamera(const Question& question, const MarkerControl* place) const {
  if (!place) return;
  CameraHandler* handler = nullptr;
  if (Camera* camera = Camera::main(engine())) handler = camera->GetComponent<CameraHandler>();
  if (!handler) handler = engine().FindObjectOfType<CameraHandler>();
  if (!handler) return;
  Vector3 aim = place->transform().position();
  aim.y += question.choicePanelAtLow ? -kCameraShift : kCameraShift;
  handler->MoveCameraTo(aim, kCameraSeconds);
}

void UIMultipleChoice::InitVerticalOffsets() {
  const Transform* parent = transform().parent();
  const RectTransform* parentRect = parent ? parent->gameObject().rectTransform() : nullptr;
  if (!parentRect) return;
  verticalOffsetRealignment = parentRect->rect().height - highPositionClearance;
  if (const RectTransform* rect = gameObject().rectTransform())
    verticalLowPosition = rect->anchoredPosition.y;
}

bool UIMultipleChoice::IsSliding() const {
  const TweenSystem* tweens = engine().GetSystem<TweenSystem>();
  return tweens && gameObject().activeInHierarchy() && tweens->Count(gameObject()) > 0;
}

void UIMultipleChoice::EnterAnswer(MarkerControl* answer) {
  if (questionManager && answer) questionManager->ReceiveMultipleChoiceAnswer(*answer);
}

void UIMultipleChoice::ShowCorrect(MapName correct) {
  for (UI::Text* text : choiceAnswers) {
    MarkerControl* marker = ButtonMarker(text);
    if (!marker || marker->mapName != correct) continue;
    marker->DoHighLight(kShowCorrectSeconds);
    SetButtonSprite(text, rightSprite);
    Sign(text, true);
  }
}

void UIMultipleChoice::DoHorizontalTweenHeaderAllButtons(float toPosX, float duration) {
  const RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  Tweens::ValueTo(gameObject(), rect->anchoredPosition.x, toPosX,
                  [this](float x) { MoveTo(x, std::nullopt); },
                  {{"time", duration}, {"easetype", EaseType::easeOutElastic}});
}

void UIMultipleChoice::DoVerticalTweenHeaderAllButtons(float toPosY, float duration) {
  const RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  Tweens::ValueTo(gameObject(), rect->anchoredPosition.y, toPosY,
                  [this](float y) { MoveTo(std::nullopt, y); },
                  {{"time", duration}, {"easetype", EaseType::easeOutElastic}});
}

void UIMultipleChoice::MoveTo(std::optional<float> x, std::optional<float> y) {
  RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  if (x) rect->anchoredPosition.x = *x;
  if (y) rect->anchoredPosition.y = *y;
}
