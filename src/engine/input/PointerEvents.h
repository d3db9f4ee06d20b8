#pragma once
#include <string_view>

#include "engine/core/Vector.h"

class GameObject;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger (or the mouse, counted as one touch). Positions in screen pixels, origin lower
// left, y up.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What a pointer handler is told. worldPosition is where the pointer meets the hit object:
// for a 2D collider the ray's hit on its plane, for a UI element the map plane (z = 0)
// point under the pointer as the main camera sees it.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector3 worldPosition;
  GameObject* pointerEnter = nullptr;  // object under the pointer
  GameObject* pointerPress = nullptr;  // object that received the down
  GameObject* pointerDrag = nullptr;   // object that receives drag events
  bool dragging = false;
};

// Components implement the handlers they need; the event system sends each event to the
// first object, from the hit object up through its parents, that has a handler for it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A focused UI element that takes typed text (input fields).
class ITextInputTarget {
 public:
  virtual ~ITextInputTarget() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnSubmit() = 0;
  virtual void OnFocusLost() = 0;
  // The text as it stands, for a backend that shows it in an element of its own.
  virtual std::string_view typedText() const { return {}; }
};

// Answers which UI element is under a screen point: the top-most raycast target of the
// UI canvases, or null. Implemented by the UI system; the event system asks it first.
class IUIRaycaster {
 public:
  virtual ~IUIRaycaster() = default;
  virtual GameObject* RaycastUI(Vector2 screenPoint) const = 0;
};
