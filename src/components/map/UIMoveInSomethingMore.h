#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Hides its targets when enabled, then after `firstDelay` springs them in one after another,
// `delay` seconds apart.
class UIMoveInSomethingMore : public Component {
 public:
  float firstDelay = 0.1f;
  std::vector<Ref<GameObject>> targets;
  float displacement = -0.5f;
  std::string type = "x";
  std::string easeType = "easeOutElastic";
  float time = 0.7f;
  float delay = 0.1f;

 protected:
  // Each enable: the staggered move-in routine.
  void OnEnable() override;

 private:
  void MoveInAll();
};
