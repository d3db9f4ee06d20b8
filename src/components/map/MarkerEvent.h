#pragma once
#include "engine/core/Event.h"

class MarkerControl;

// How the player chose a marker: tapped (or clicked) it, or flew the helicopter over it.
enum class MarkerChoice { Tapped, FlownOver };

// A marker was chosen. Every marker has one (MarkerControl::chosen); the scene builder
// connects the markers it makes to whoever judges the choice.
using MarkerChosenEvent = Event<MarkerControl&, MarkerChoice>;

// The world x, y and z of a click on the map background.
class ClickedAtEvent : public Event<float, float, float> {};
