#pragma once
#include "engine/core/Component.h"

// Turns its object about z at a steady rate: the helicopter's rotor.
class RotorSpin : public Component {
 public:
  float degreesPerSecond = -720;  // clockwise seen from above

 protected:
  // Every frame: a turn by the frame's game time.
  void Update() override;
};
