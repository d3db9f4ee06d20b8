#include "components/map/InputController.h"

#include "components/map/SwipeManager.h"
#include "engine/core/Log.h"

void InputController::Start() {
  auto* swipes = GetComponent<SwipeManager>();
  if (!swipes) return;
  Ref<InputController> self = ref<InputController>();
  swipes->onSwipe.AddListener([self](const SwipeAction& s) {
    if (InputController* c = self.get()) c->OnSwipe(s);
  });
  swipes->onLongPress.AddListener([self](const SwipeAction& s) {
    if (InputController* c = self.get()) c->OnLongPress(s);
  });
}

void InputController::OnSwipe(const SwipeAction& swipe) {
  switch (swipe.direction) {
    case SwipeDirection::Up:
    case SwipeDirection::UpRight:
      Log::Info("move up");
      break;
    case SwipeDirection::Right:
    case SwipeDirection::DownRight:
      Log::Info("move right");
      break;
    case SwipeDirection::Down:
    case SwipeDirection::DownLeft:
      Log::Info("move down");
      break;
    case SwipeDirection::Left:
    case SwipeDirection::UpLeft:
      Log::Info("move left");
      break;
    case SwipeDirection::None:
      break;
  }
}

void InputController::OnLongPress(const SwipeAction&) {}
