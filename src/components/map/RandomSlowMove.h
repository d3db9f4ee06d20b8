#pragma once
#include "engine/core/Component.h"

class RectTransform;

// A decorative UI element drifting along its anchored x; it comes back from the other side
// after a random pause, with a new speed and orientation.
class RandomSlowMove : public Component {
 public:
  bool moving = true;
  float direction = -1;
  float speed = 0.1f;
  float speedStart = 7;
  float speedRandom = 2;
  float borderHorizontal = 250;
  float waitTime = 0;  // game time
  float waitTimeRandom = 0;
  bool flipHorizontalRandom = true;
  bool flipVerticalRandom = true;
  RectTransform* rectTransform = nullptr;

  void Randomize();

 protected:
  // First frame: the own rect transform, a first draw, and no pause.
  void Start() override;
  // Every frame while moving and not pausing: drifts and wraps.
  void Update() override;
};

// A scene object drifting leftwards along its local x and wrapping at the border.
class RandomSlowMoveTrans : public Component {
 public:
  bool moving = true;
  float speed = 0.1f;
  float speedStart = 7;
  float speedRandom = 2;
  float borderHorizontal = 250;
  float waitTime = 0;  // game time
  float waitTimeRandom = 0;
  bool flipHorizontalRandom = true;
  bool flipVerticalRandom = true;

  void Randomize();

 protected:
  // First frame: a first draw and no pause.
  void Start() override;
  // Every frame while moving and not pausing: drifts and wraps.
  void Update() override;
};
