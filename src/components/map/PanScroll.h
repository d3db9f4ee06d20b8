#pragma once
#include "components/map/CameraHandler.h"
#include "engine/core/Component.h"

// The alternative pan control: a value from -1 to 1 covers the pannable width; a positive
// value puts the view left of the centre.
class PanScroll : public Component {
 public:
  Ref<CameraHandler> cameraHandler;

  void OnTouch(float value) {
    if (CameraHandler* handler = cameraHandler.get()) handler->SetPanRelative(-value, 0);
  }
};
