#include "components/map/AnimatedTouchButton.h"

#include "components/map/MarkerControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void AnimatedTouchButton::Awake() {
  Initialization();
  if (Transform* parent = transform().parent()) {
    if (auto* control = parent->gameObject().GetComponent<MarkerControl>())
      markerControl_ = control->ref<MarkerControl>();
  }
}

void AnimatedTouchButton::Initialization() {
  returnToInitialSprite_ = true;
  if (auto* found = GetComponent<UI::Image>()) {
    image_ = found->ref<UI::Image>();
    initialColor_ = found->color;
    initialSprite_ = found->sprite;
  }
  if (auto* own = GetComponent<::Animator>()) ownAnimator_ = own->ref<::Animator>();
  if (animator) ownAnimator_ = animator;
  if (auto* group = GetComponent<UI::CanvasGroup>()) {
    canvasGroup_ = group->ref<UI::CanvasGroup>();
    group->alpha = initialOpacity;
    initialOpacity = group->alpha;
  }
  ResetButton();
}

void AnimatedTouchButton::OnEnable() { ResetButton(); }

void AnimatedTouchButton::ResetButton() {
  SetOpacity(initialOpacity);
  SetState(ButtonStates::Off);
  EnableCollider(true);
}

void AnimatedTouchButton::SetOpacity(float newOpacity) {
  if (UI::CanvasGroup* group = canvasGroup_.get()) group->alpha = newOpacity;
}

void AnimatedTouchButton::EnableCollider(bool value) {
  if (auto* collider = GetComponent<Collider2D>()) collider->setEnabled(value);
}

void AnimatedTouchButton::DisableButton() {
  SetState(ButtonStates::Disabled);
  EnableCollider(false);
}

void AnimatedTouchButton::EnableButton() {
  if (state_ != ButtonStates::Disabled) return;
  SetState(ButtonStates::Off);
  EnableCollider(true);
}

void AnimatedTouchButton::Update() {
  if (state_ == ButtonStates::ButtonPressed) {
    OnPointerPressed();
  } else if (state_ == ButtonStates::Off && returnToInitialSprite_) {
    if (UI::Image* shown = image_.get()) {
      shown->color = initialColor_;
      shown->sprite = initialSprite_;
    }
  }
  UpdateAnimatorStates();
}

void AnimatedTouchButton::LateUpdate() {
  if (state_ == ButtonStates::ButtonDown) {
    SetState(ButtonStates::ButtonPressed);
  } else if (state_ == ButtonStates::ButtonUp) {
    SetState(ButtonStates::Off);
  }
}

void AnimatedTouchButton::UpdateAnimatorStates() {
  ::Animator* a = ownAnimator_.get();
  if (!a) return;
  if (!disabledAnimationParameterName.empty())
    a->SetBool(disabledAnimationParameterName, state_ == ButtonStates::Disabled);
  if (!pressedAnimationParameterName.empty())
    a->SetBool(pressedAnimationParameterName, state_ == ButtonStates::ButtonPressed);
  if (!idleAnimationParameterName.empty())
    a->SetBool(idleAnimationParameterName, state_ == ButtonStates::Off);
}

void AnimatedTouchButton::OnPointerPressed() { buttonPressed.Invoke(); }

void AnimatedTouchButton::PointerDown() {
  if (state_ == ButtonStates::Off) SetState(ButtonStates::ButtonDown);
}

void AnimatedTouchButton::PointerUp() {
  if (state_ != ButtonStates::ButtonDown && state_ != ButtonStates::ButtonPressed) return;
  SetState(ButtonStates::ButtonUp);
  if (MarkerControl* marker = markerControl_.get()) marker->Report(MarkerChoice::Tapped);
  InvokeReleased();
}

void AnimatedTouchButton::OnPointerDown(PointerEventData&) { PointerDown(); }
void AnimatedTouchButton::OnPointerUp(PointerEventData&) { PointerUp(); }

void AnimatedTouchButton::OnPointerEnter(PointerEventData&) {
  if (!mouseMode) PointerDown();
}

void AnimatedTouchButton::OnPointerExit(PointerEventData&) {
  if (state_ != ButtonStates::ButtonPressed) return;
  SetState(ButtonStates::Off);
  ::Animator* a = ownAnimator_.get();
  if (a && !canceledAnimationParameterName.empty()) a->SetTrigger(canceledAnimationParameterName);
}

void AnimatedTouchButton::InvokeReleased() { buttonReleased.Invoke(); }

void AnimatedTouchButton::OnTouchDetected(const Touch&) {}

void AnimatedTouchButton::EnterStateNegativeOrPositive(bool positive, float duration) {
  if (state_ == ButtonStates::Disabled) return;
  if (::Animator* a = ownAnimator_.get()) {
    a->SetTrigger(positive ? positiveStateAnimationParameterName : negativeStateAnimationParameterName);
  }
  if (duration > 0) Invoke(&AnimatedTouchButton::InvokeReleaseNegOrPos, duration);
}

void AnimatedTouchButton::InvokeReleaseNegOrPos() {
  if (::Animator* a = ownAnimator_.get()) a->SetTrigger(canceledAnimationParameterName);
}
