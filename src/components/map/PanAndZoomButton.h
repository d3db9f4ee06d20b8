#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"

// A UI drag surface that reports drags in world units.
class PanAndZoomButton : public Component,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  Event<Vector3> onStartTouch;  // world position where the drag began
  Event<Vector3> onSwipe;       // world movement since the previous drag step

  bool isTouching() const { return isTouching_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Vector3 startPosition_;
  Vector3 lastPosition_;
  float startTime_ = 0;
  bool isTouching_ = false;
};
