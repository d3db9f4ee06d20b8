#pragma once
#include <string>

#include "engine/core/Component.h"

// Punches its target's scale by `displacement` on the `type` axis each time it is enabled.
class UIPunchInSomething : public Component {
 public:
  Ref<GameObject> target;
  float displacement = -0.5f;
  std::string type = "x";
  float time = 0.7f;

 protected:
  // Each enable: a punch-scale tween on the target.
  void OnEnable() override;
};
