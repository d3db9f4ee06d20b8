#pragma once
#include <string>

#include "engine/core/Component.h"

// Springs its target in from `displacement` on the `type` axis each time it is enabled.
class UIMoveInSomething : public Component {
 public:
  Ref<GameObject> target;
  float displacement = -0.5f;
  std::string type = "x";
  std::string easeType = "easeOutElastic";
  float time = 0.7f;

 protected:
  // Each enable: a move-from tween on the target.
  void OnEnable() override;
};
