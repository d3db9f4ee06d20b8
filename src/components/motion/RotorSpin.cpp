#include "components/motion/RotorSpin.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameTime.h"
#include "engine/core/Transform.h"

void RotorSpin::Update() {
  Vector3& euler = transform().localEulerAngles;
  // Kept within one turn, so that the angle never loses precision.
  euler.z = std::fmod(euler.z + degreesPerSecond * time().deltaTime, 360.0f);
  if (degreesPerSecond != 0) engine().RequestFrame();  // frames on demand: it turns
}
