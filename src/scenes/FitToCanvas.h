#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

// Draws a card authored at a size of its own as large as the canvas allows: its scale
// becomes the largest at which its rectangle fits inside the canvas less `margin` on each
// side (between minScale and maxScale). So one layout serves a phone held upright, a wide
// window and everything between, texts growing and shrinking with the card.
class FitToCanvas : public Component {
 public:
  Vector2 margin{40, 40};
  float minScale = 0.25f;
  float maxScale = 3;
  bool fitWidth = true;  // false: only the height counts (a strip as wide as the canvas)

  // The scale for a card of `size` on a canvas of `canvas`.
  float ScaleFor(Vector2 size, Vector2 canvas) const;

 protected:
  void OnEnable() override { Apply(); }
  // Every frame: follows a turned or resized screen.
  void Update() override { Apply(); }

 private:
  void Apply();
};
