#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SignalChain.h"

class MarkerControl;

// The chosen marker, sent through the chain rooted at "GameLevel". isTouch: the choice came
// from a touch or a fly-over rather than from other means.
class MarkerEvent : public SignalMessage {
 public:
  MarkerEvent() = default;
  MarkerEvent(Ref<MarkerControl> marker, bool isTouch) : marker(std::move(marker)), isTouch(isTouch) {}

  Ref<MarkerControl> marker;
  bool isTouch = false;
};

// The world x, y and z of a click on the map background.
class ClickedAtEvent : public Event<float, float, float> {};
