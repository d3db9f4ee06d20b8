#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace UI {

// Drags a content rectangle inside this object's rectangle (the viewport), vertically by
// default. The content never leaves a gap: a content taller than the viewport stays
// between its top and bottom edges, a shorter one sits at the top (left). The mouse wheel
// scrolls it while the pointer is over it (the desktop's way through a long list).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<GameObject> content;  // a UI object, usually a child of this one
  bool vertical = true;
  bool horizontal = false;
  float wheelStep = 64;  // canvas units of content per wheel step

  // Moves the content by `delta` canvas units (y up brings lower lines into view), then
  // keeps it in bounds.
  void ScrollBy(Vector2 delta);
  bool isDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  // Every frame: the wheel, when the mouse is over this view.
  void Update() override;
  // Keeps the content in bounds after its size or the viewport changed.
  void LateUpdate() override;

 private:
  void Clamp();
  bool dragging_ = false;
};

}  // namespace UI
