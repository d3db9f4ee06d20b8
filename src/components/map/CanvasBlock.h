#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

// A UI area that stops a marker drag when the dragging pointer enters it.
class CanvasBlock : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
};
