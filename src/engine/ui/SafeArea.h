#pragma once
#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace UI {

// The part of the screen clear of a notch, rounded corners and a home bar: an element on a
// parent that covers the whole screen (the canvas, a full-screen dim) whose rectangle the
// canvas keeps to the screen's safe area before every layout. Panels, buttons and texts
// hang from it; backdrops stay on the parent and reach the screen's edges.
class SafeArea : public Component {
 public:
  // Fills the parent less the insets (canvas units).
  void Fit(const ScreenInsets& insets);
};

}  // namespace UI
