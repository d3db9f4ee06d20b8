#include "engine/input/GestureDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

Camera* GestureDetector::camera() const {
  if (auto* own = GetComponent<Camera>()) return own;
  return Camera::main(engine());
}

void GestureDetector::OnEnable() {
  fingers_.clear();
  pinching_ = false;
}

void GestureDetector::OnDisable() {
  fingers_.clear();
  pinching_ = false;
}

GestureDetector::Finger* GestureDetector::Find(int id) {
  for (Finger& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool GestureDetector::OverUI(Vector2 screen) const {
  const IUIRaycaster* ui = engine().GetSystem<IUIRaycaster>();
  return ui && ui->RaycastUI(screen) != nullptr;
}

void GestureDetector::Update() {
  Input* input = engine().GetSystem<Input>();
  if (!input) return;
  input->BeginFrame();
  const float scale = engine().screen().pixelScale;
  const float now = time().unscaledTime;

  // New fingers and the map's fingers of this frame.
  mapFingers_.clear();
  for (int i = 0; i < input->touchCount(); ++i) {
    const Touch& t = input->GetTouch(i);
    Finger* f = Find(t.fingerId);
    if (!f && t.phase == TouchPhase::Began) {
      fingers_.push_back(
          {t.fingerId, !OverUI(t.position), false, true, t.position, t.position, now, {}, now});
      f = &fingers_.back();
    }
    if (f && f->map) mapFingers_.push_back(i);
  }

  // Reports go out last: a listener may switch the detector off.
  bool pinch = false, swipe = false, tap = false, swipeEnd = false;
  float pinchFrom = 0, pinchTo = 0;
  Vector2 swipeDelta, tapAt, swipeVelocity;
  if (mapFingers_.size() >= 2) {
    const Touch& ta = input->GetTouch(mapFingers_[0]);
    const Touch& tb = input->GetTouch(mapFingers_[1]);
    const float distance = (ta.position - tb.position).magnitude();
    if (pinching_ && distance != pinchDistance_) {
      pinch = true;
      pinchFrom = pinchDistance_;
      pinchTo = distance;
    }
    pinching_ = true;
    pinchDistance_ = distance;
    for (int index : mapFingers_) {
      Finger* f = Find(input->GetTouch(index).fingerId);
      f->tapAllowed = false;
      f->swiping = false;
      f->start = f->last = input->GetTouch(index).position;  // a finger left over swipes from here
      f->velocity = {};
    }
  } else {
    pinching_ = false;
    if (mapFingers_.size() == 1) {
      const Touch& t = input->GetTouch(mapFingers_[0]);
      Finger& f = *Find(t.fingerId);
      if (!f.swiping && (t.position - f.start).magnitude() > tapMaxMovement * scale) {
        f.swiping = true;
        f.tapAllowed = false;
      }
      if (f.swiping && t.position != f.last) {
        swipe = true;
        swipeDelta = t.position - f.last;
        f.last = t.position;
        const float since = now - f.lastMoveTime;
        if (since > 0) f.velocity = f.velocity * 0.4f + swipeDelta * (0.6f / since);
        f.lastMoveTime = now;
      }
      if (t.phase == TouchPhase::Ended && f.swiping && now - f.lastMoveTime <= swipeEndRest) {
        swipeEnd = true;
        swipeVelocity = f.velocity;
      }
      if (t.phase == TouchPhase::Ended && f.tapAllowed && now - f.startTime <= tapMaxDuration) {
        tap = true;
        tapAt = t.position;
      }
    }
  }

  // Ended fingers are forgotten.
  for (const Touch& t : input->touches()) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == t.fingerId; });
  }

  const float wheel = input->mouseScrollDelta().y;
  const bool wheelPinch = wheel != 0 && !(input->mousePresent() && OverUI(input->mousePosition()));

  if (pinch) onPinch.Invoke(pinchFrom, pinchTo);
  if (swipe && isActiveAndEnabled()) onSwipe.Invoke(swipeDelta);
  if (tap && isActiveAndEnabled()) onTap.Invoke(tapAt);
  if (swipeEnd && isActiveAndEnabled()) onSwipeEnd.Invoke(swipeVelocity);
  if (wheelPinch && isActiveAndEnabled()) {
    // The old distance only needs to keep both distances positive.
    const float from = 500 + std::fabs(wheel) * wheelPinchStep * scale;
    onPinch.Invoke(from, from + wheel * wheelPinchStep * scale);
  }
}
