#pragma once
#include "engine/core/Component.h"

class CameraHandler;

// A single-touch probe: a finger on a marker is passed to its touch button, a finger on the
// map background is remembered as a pan finger. Nothing else reads its fields.
class TouchReceiver : public Component {
 public:
  bool touch3ddetected = false;
  Ref<CameraHandler> cameraHAndler;
  int panFingerId = -1;

 protected:
  // First frame: the camera handler of the same object.
  void Start() override;
  // Every frame: looks at the only touch, if there is exactly one.
  void Update() override;
};
