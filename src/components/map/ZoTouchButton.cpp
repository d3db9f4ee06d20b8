#include "components/map/ZoTouchButton.h"

#include "components/map/MarkerControl.h"
#include "components/map/MarkerEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void ZoTouchButton::Awake() {
  if (GameObject* root = engine().Find("GameLevel")) _chain = SignalChain(*root);
  Initialization();
  if (Transform* parent = transform().parent()) {
    if (auto* control = parent->gameObject().GetComponent<MarkerControl>())
      markerControl = control->ref<MarkerControl>();
  }
}

void ZoTouchButton::Initialization() {
  returnToInitialSprite_ = true;
  if (auto* image = GetComponent<UI::Image>()) {
    _image = image->ref<UI::Image>();
    _initialColor = image->color;
    _initialSprite = image->sprite;
  }
  if (auto* own = GetComponent<::Animator>()) _animator = own->ref<::Animator>();
  if (Animator) _animator = Animator;
  if (auto* group = GetComponent<UI::CanvasGroup>()) {
    _canvasGroup = group->ref<UI::CanvasGroup>();
    group->alpha = _initialOpacity;
    _initialOpacity = group->alpha;
  }
  ResetButton();
}

void ZoTouchButton::OnEnable() { ResetButton(); }

void ZoTouchButton::ResetButton() {
  SetOpacity(_initialOpacity);
  SetState(ButtonStates::Off);
  EnableCollider(true);
}

void ZoTouchButton::SetOpacity(float newOpacity) {
  if (UI::CanvasGroup* group = _canvasGroup.get()) group->alpha = newOpacity;
}

void ZoTouchButton::EnableCollider(bool value) {
  if (auto* collider = GetComponent<Collider2D>()) collider->setEnabled(value);
}

void ZoTouchButton::DisableButton() {
  SetState(ButtonStates::Disabled);
  EnableCollider(false);
}

void ZoTouchButton::EnableButton() {
  if (state_ != ButtonStates::Disabled) return;
  SetState(ButtonStates::Off);
  EnableCollider(true);
}

void ZoTouchButton::Update() {
  if (state_ == ButtonStates::ButtonPressed) {
    OnPointerPressed();
  } else if (state_ == ButtonStates::Off && returnToInitialSprite_) {
    if (UI::Image* image = _image.get()) {
      image->color = _initialColor;
      image->sprite = _initialSprite;
    }
  }
  UpdateAnimatorStates();
}

void ZoTouchButton::LateUpdate() {
  if (state_ == ButtonStates::ButtonDown) {
    SetState(ButtonStates::ButtonPressed);
  } else if (state_ == ButtonStates::ButtonUp) {
    SetState(ButtonStates::Off);
  }
}

void ZoTouchButton::UpdateAnimatorStates() {
  ::Animator* a = _animator.get();
  if (!a) return;
  if (!DisabledAnimationParameterName.empty())
    a->SetBool(DisabledAnimationParameterName, state_ == ButtonStates::Disabled);
  if (!PressedAnimationParameterName.empty())
    a->SetBool(PressedAnimationParameterName, state_ == ButtonStates::ButtonPressed);
  if (!IdleAnimationParameterName.empty())
    a->SetBool(IdleAnimationParameterName, state_ == ButtonStates::Off);
}

void ZoTouchButton::OnPointerPressed() { ButtonPressed.Invoke(); }

void ZoTouchButton::pointerDown() {
  if (state_ == ButtonStates::Off) SetState(ButtonStates::ButtonDown);
}

void ZoTouchButton::pointerUp() {
  if (state_ != ButtonStates::ButtonDown && state_ != ButtonStates::ButtonPressed) return;
  SetState(ButtonStates::ButtonUp);
  ButtonReleaseBroadcast();
  InvokeReleased();
}

void ZoTouchButton::OnPointerDown(PointerEventData&) { pointerDown(); }
void ZoTouchButton::OnPointerUp(PointerEventData&) { pointerUp(); }

void ZoTouchButton::OnPointerEnter(PointerEventData&) {
  if (!MouseMode) pointerDown();
}

void ZoTouchButton::OnPointerExit(PointerEventData&) {
  if (state_ != ButtonStates::ButtonPressed) return;
  SetState(ButtonStates::Off);
  ::Animator* a = _animator.get();
  if (a && !CanceledAnimationParameterName.empty()) a->SetTrigger(CanceledAnimationParameterName);
}

void ZoTouchButton::InvokeReleased() { ButtonReleased.Invoke(); }

void ZoTouchButton::Broadcast(bool isTouch) {
  if (!markerControl || !_chain.valid()) return;
  _chain.Broadcast(MarkerEvent(markerControl, isTouch));
}

void ZoTouchButton::ButtonReleaseBroadcast() { Broadcast(true); }
void ZoTouchButton::OnSelected() { Broadcast(false); }

void ZoTouchButton::OnTouchDetected(const Touch&) {}

void ZoTouchButton::EnterStateNegativeOrPositive(bool positive, float duration) {
  if (state_ == ButtonStates::Disabled) return;
  if (::Animator* a = _animator.get()) {
    a->SetTrigger(positive ? PositiveStateAnimationParameterName : NegativeStateAnimationParameterName);
  }
  if (duration > 0) Invoke(&ZoTouchButton::InvokeReleaseNegOrPos, duration);
}

void ZoTouchButton::InvokeReleaseNegOrPos() {
  if (::Animator* a = _animator.get()) a->SetTrigger(CanceledAnimationParameterName);
}
