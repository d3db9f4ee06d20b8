#pragma once
#include "engine/core/Component.h"

class Animator;
namespace UI {
class Text;
}

// The countdown frame of a fly level: the seconds left and a red frame whose animator
// hears the time left about once a second ("interval").
class UITimer : public Component {
 public:
  UI::Text* timerLabel = nullptr;
  GameObject* redFrame = nullptr;
  float timeLeft = 0;
  float timeLeftWas = 0;         // the value last given to the animator
  Animator* animator = nullptr;  // of redFrame, found at start

  void UpdateTime(float time);

 protected:
  // First frame: the red frame's animator.
  void Start() override;
  // Every frame: the animator hears changes of more than half a second.
  void Update() override;
};
