#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

// A logging aid: names the object under a pressing pointer.
class SpriteDetector : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;
};
