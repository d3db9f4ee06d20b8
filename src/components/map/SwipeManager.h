#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

enum class SwipeDirection { None = 0, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

// One reported swipe or long press. Positions in screen pixels, times in game seconds.
struct SwipeAction {
  SwipeDirection direction = SwipeDirection::None;
  Vector2 rawDirection;
  Vector2 startPosition;
  Vector2 endPosition;
  float startTime = 0;
  float endTime = 0;
  float duration = 0;
  bool longPress = false;
  float distance = 0;         // start to end
  float longestDistance = 0;  // farthest the finger got from the start
};

// A swipe detector over the first touch: on release, a finger that got at least
// minSwipeLength pixels away reports a swipe; one held longPressDuration seconds without
// getting that far reports a long press once, while still held.
class SwipeManager : public Component {
 public:
  Event<const SwipeAction&> onSwipe;
  Event<const SwipeAction&> onLongPress;
  float minSwipeLength = 50;
  float longPressDuration = 0.5f;

  // Named by the angle to straight up, right-hand names for x > 0; straight down is None.
  static SwipeDirection GetSwipeDirection(Vector2 swipe);

 protected:
  // Every frame: follows the first touch.
  void Update() override;

 private:
  bool tracking_ = false;
  bool longPressSent_ = false;
  int fingerId_ = 0;
  SwipeAction current_;
};
