#include "components/map/CanvasBlock.h"

#include "components/map/MarkerButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CanvasBlock::OnPointerEnter(PointerEventData& e) {
  Log::Info("Mouse Enter CanvasBlock");
  if (!e.dragging || !e.pointerPress || e.pointerPress->name != "marker") return;
  auto* button = e.pointerPress->GetComponent<MarkerButton>();
  if (!button) return;
  if (button->isDragging()) button->OnEnteredOtherObject();
  Log::Info("Canvas Block markerButton");
}

void CanvasBlock::OnPointerExit(PointerEventData&) { Log::Info("Mouse Exit CanvasBlock"); }
