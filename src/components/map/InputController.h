#pragma once
#include "engine/core/Component.h"

struct SwipeAction;

// A logging aid: names the direction of every swipe of the SwipeManager beside it.
class InputController : public Component {
 public:
  void OnSwipe(const SwipeAction& swipe);
  void OnLongPress(const SwipeAction& swipe);

 protected:
  // First frame: listens to the SwipeManager of the same object.
  void Start() override;
};
