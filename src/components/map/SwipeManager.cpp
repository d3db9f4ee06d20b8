#include "components/map/SwipeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

SwipeDirection SwipeManager::GetSwipeDirection(Vector2 swipe) {
  const float length = swipe.magnitude();
  if (length <= 0) return SwipeDirection::None;
  // Straight down is the one swipe at exactly 180 degrees.
  if (swipe.x == 0 && swipe.y < 0) return SwipeDirection::None;
  const double cosine = std::clamp(static_cast<double>(swipe.y) / length, -1.0, 1.0);
  const double angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
  const bool right = swipe.x > 0;
  if (angle < 22.5) return SwipeDirection::Up;
  if (angle < 67.5) return right ? SwipeDirection::UpRight : SwipeDirection::UpLeft;
  if (angle < 112.5) return right ? SwipeDirection::Right : SwipeDirection::Left;
  if (angle < 157.5) return right ? SwipeDirection::DownRight : SwipeDirection::DownLeft;
  if (angle < 180.0) return SwipeDirection::Down;
  return SwipeDirection::None;
}

void SwipeManager::Update() {
  const Input* input = engine().GetSystem<Input>();
  if (!input || input->touchCount() == 0) {
    tracking_ = false;
    return;
  }
  const Touch& touch = input->GetTouch(0);
  const float now = time().time;
  if (touch.phase == TouchPhase::Began || !tracking_ || touch.fingerId != fingerId_) {
    tracking_ = true;
    longPressSent_ = false;
    fingerId_ = touch.fingerId;
    current_ = SwipeAction{};
    current_.startPosition = touch.position;
    current_.startTime = now;
  }
  current_.endPosition = touch.position;
  current_.endTime = now;
  current_.duration = now - current_.startTime;
  current_.rawDirection = current_.endPosition - current_.startPosition;
  current_.distance = current_.rawDirection.magnitude();
  current_.longestDistance = std::max(current_.longestDistance, current_.distance);

  const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  if (ended) {
    tracking_ = false;
    if (touch.phase == TouchPhase::Ended && current_.longestDistance >= minSwipeLength) {
      current_.direction = GetSwipeDirection(current_.rawDirection);
      current_.longPress = false;
      onSwipe.Invoke(current_);
    }
    return;
  }
  if (!longPressSent_ && current_.longestDistance < minSwipeLength &&
      current_.duration >= longPressDuration) {
    longPressSent_ = true;
    current_.longPress = true;
    current_.direction = SwipeDirection::None;
    onLongPress.Invoke(current_);
    current_.longPress = false;
  }
}
