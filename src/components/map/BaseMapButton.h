#pragma once
#include "components/map/MarkerEvent.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

// The map background: a click becomes its world position (edit mode moves the selected
// marker there).
class BaseMapButton : public Component, public IPointerClickHandler {
 public:
  ClickedAtEvent buttonClicked;

  void OnPointerClick(PointerEventData& e) override {
    buttonClicked.Invoke(e.worldPosition.x, e.worldPosition.y, e.worldPosition.z);
  }
};
