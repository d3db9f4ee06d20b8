#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"

class Animator;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
class MarkerControl;
struct Sprite;

// A touch button with pressed, released, cancelled, positive and negative looks through an
// animator. On a marker's child a release is also a tap on the marker (MarkerControl::Report).
class AnimatedTouchButton : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
 public:
  enum class ButtonStates { Off = 0, ButtonDown = 1, ButtonPressed = 2, ButtonUp = 3, Disabled = 4 };

  Event<> buttonReleased;
  Event<> buttonPressed;  // every frame while pressed
  Ref<::Animator> animator;
  std::string idleAnimationParameterName = "Idle";
  std::string disabledAnimationParameterName = "Disabled";
  std::string pressedAnimationParameterName = "Pressed";
  std::string canceledAnimationParameterName = "Canceled";
  std::string positiveStateAnimationParameterName = "Positive";
  std::string negativeStateAnimationParameterName = "Negative";
  bool mouseMode = false;  // false: a pointer entering the button presses it
  float initialOpacity = 1;

  // The marker this button is the touch part of (its parent's), if any.
  MarkerControl* marker() const { return markerControl_.get(); }

  bool ReturnToInitialSpriteAutomatically() const { return returnToInitialSprite_; }
  void SetReturnToInitialSpriteAutomatically(bool value) { returnToInitialSprite_ = value; }
  ButtonStates CurrentState() const { return state_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  virtual void Initialization();
  virtual void InvokeReleased();
  virtual void OnPointerPressed();
  virtual void ResetButton();
  virtual void DisableButton();
  virtual void EnableButton();
  // Ignored while disabled; "Canceled" follows after duration seconds when it is above 0.
  virtual void EnterStateNegativeOrPositive(bool positive, float duration);
  virtual void SetOpacity(float newOpacity);
  virtual void UpdateAnimatorStates();

  void PointerDown();
  void PointerUp();
  void OnTouchDetected(const Touch& touch);
  void InvokeReleaseNegOrPos();

 protected:
  // Creation: set-up (Initialization) and the parent's marker.
  void Awake() override;
  // Each enable: back to Off with the initial opacity and the collider on.
  void OnEnable() override;
  // Every frame: the pressed event, the idle picture, the animator's bools.
  void Update() override;
  // End of every frame: a press becomes held, a release becomes Off.
  void LateUpdate() override;

 private:
  void SetState(ButtonStates s) { state_ = s; }
  void EnableCollider(bool value);

  ButtonStates state_ = ButtonStates::Off;
  bool returnToInitialSprite_ = false;
  // Found at the set-up: the group that fades it, the animator that shows its looks, its
  // picture with the sprite and colour it had, the marker it belongs to.
  Ref<UI::CanvasGroup> canvasGroup_;
  Ref<::Animator> ownAnimator_;
  Ref<UI::Image> image_;
  const Sprite* initialSprite_ = nullptr;
  Color initialColor_;
  Ref<MarkerControl> markerControl_;
};
