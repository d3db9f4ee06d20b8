#pragma once
#include <cstdint>
#include <string>

#include "engine/core/AccessibleControl.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"

namespace UI {

// A tappable widget: raises onClick on a click while it is interactable, and tints its
// target graphic for the normal, hovered, pressed and disabled looks.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  Ref<Graphic> targetGraphic;  // found on the same object when unset
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // What a screen reader says for it: `label`, else the texts below it. A switch says its
  // state as well.
  using Toggle = AccessibleToggle;
  std::string label;
  Toggle toggle = Toggle::None;
  // The keyboard focus lands here first when its part of the interface opens.
  bool takesFirstFocus = false;

  // The name read out for it now.
  std::string AccessibleName() const;
  // Tells this button apart from every other of the run (the browser's mirror of it).
  uint32_t controlId() const { return controlId_; }
  // A press by other means than a pointer (a key, a screen reader): the click, when it can
  // be tapped.
  void Press();

  // Its own flag, enabled on an active object, and no CanvasGroup above forbidding it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint the button's state calls for now.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 protected:
  // Finds the target graphic when none is set.
  void Awake() override;
  // Keeps the tint in step with interactable changes made by others.
  void LateUpdate() override;
  // Forgets presses and hovers; the graphic gets its plain colour back.
  void OnDisable() override;

 private:
  void ApplyTint();
  bool pressed_ = false;
  bool hovered_ = false;
  uint32_t controlId_ = NextControlId();
  static uint32_t NextControlId();
};

}  // namespace UI
