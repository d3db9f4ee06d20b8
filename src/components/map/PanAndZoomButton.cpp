#include "components/map/PanAndZoomButton.h"

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"

void PanAndZoomButton::OnPointerDown(PointerEventData&) { Log::Info("PanAndZoomButton: pointer down"); }

void PanAndZoomButton::OnBeginDrag(PointerEventData& e) {
  Log::Info("PanAndZoomButton: begin drag");
  startPosition_ = e.worldPosition;
  lastPosition_ = e.worldPosition;
  startTime_ = time().time;
  isTouching_ = true;
  onStartTouch.Invoke(startPosition_);
}

void PanAndZoomButton::OnDrag(PointerEventData& e) {
  Log::Info("PanAndZoomButton: drag");
  const Vector3 delta = e.worldPosition - lastPosition_;
  lastPosition_ = e.worldPosition;
  if (!(delta == Vector3{}) && isTouching_) onSwipe.Invoke(delta);
}

void PanAndZoomButton::OnEndDrag(PointerEventData&) { Log::Info("PanAndZoomButton: end drag"); }
