#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace UI {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

std::string Button::AccessibleName() const {
  if (!label.empty()) return label;
  std::string name;
  for (Text* text : gameObject().GetComponentsInChildren<Text>()) {
    const std::string& part = text->plainText();
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

Color Button::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

void Button::ApplyTint() {
  if (Graphic* g = targetGraphic.get()) g->SetTint(CurrentTint());
}

void Button::Awake() {
  if (!targetGraphic) {
    if (auto* g = GetComponent<Graphic>()) targetGraphic = g->ref<Graphic>();
  }
  ApplyTint();
}

void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic.get()) g->SetTint(Color::white());
}

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = IsInteractable();
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  pressed_ = false;
  ApplyTint();
}

uint32_t Button::NextControlId() {
  static uint32_t last = 0;
  return ++last;
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace UI
