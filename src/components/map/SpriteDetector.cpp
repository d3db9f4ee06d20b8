#include "components/map/SpriteDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SpriteDetector::OnPointerDown(PointerEventData& e) {
  const GameObject* under = e.pointerEnter ? e.pointerEnter : &gameObject();
  Log::Info("Clicked: " + under->name);
}
