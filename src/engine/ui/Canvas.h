#pragma once
#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/core/Vector.h"

class RectTransform;

namespace UI {

// How a canvas's reference resolution is fitted to the screen.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blend between fitting the width (0) and the height (1)
  Expand,              // the whole reference area stays visible; the canvas grows the other way
  Shrink,              // the reference area fills the screen; the canvas is cut the other way
};

// A screen overlay on a UI object (one made with CreateUIObject). It scales the
// reference resolution to the window, so a layout authored for a portrait phone also works
// in landscape and on the desktop: its rectangle is the screen in canvas units, and the
// RectTransforms below it are placed from their anchors every frame (the hidden ones when
// anything changes: UISystem). Canvases are drawn over the world, lower sortingOrder first,
// equal orders in creation order. The canvas covers the whole screen; what must stay clear of
// a notch hangs from a SafeArea below it.
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  // for MatchWidthOrHeight
  // The reference resolution turns with the screen: on a screen wider than tall its sides
  // swap (a portrait layout of 1080 x 1920 is fitted as 1920 x 1080 there).
  bool turnReference = false;
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen.
  float scaleFactor() const;
  // The reference resolution as it is fitted to the current screen.
  Vector2 fittedReference() const;
  // The canvas's size in canvas units for the current screen.
  Vector2 size() const;
  // Sizes the canvas to the screen and places every layout rectangle below it, hidden ones
  // included unless told otherwise (their positions are read while hidden).
  void UpdateLayout(bool hiddenToo = true);
  // The screen's safe area (Screen::safeArea) as insets in canvas units.
  ScreenInsets safeInsets() const;
  // A screen point in canvas units from the canvas's lower-left corner.
  Vector2 ScreenToCanvas(Vector2 screen) const;
  // Only a canvas without a canvas above it lays out and draws its tree (a canvas below
  // another is an ordinary part of the outer one).
  bool isRootCanvas() const;

 protected:
  // Warns when the object has no layout rectangle (the canvas then does nothing).
  void Awake() override;
};

}  // namespace UI
