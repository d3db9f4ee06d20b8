#pragma once

// What a notch, rounded corners or a home bar cover at each edge of the surface, in pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

// The drawing surface: size in pixels and how many pixels make one point (HiDPI).
// Screen coordinates everywhere in the engine are pixels with the origin at the lower left
// corner and y pointing up.
struct Screen {
  using Insets = ScreenInsets;

  Screen() = default;
  Screen(int w, int h, float scale = 1, Insets insets = {})
      : width(w), height(h), pixelScale(scale), safeArea(insets) {}

  int width = 1080;
  int height = 1920;
  float pixelScale = 1;
  Insets safeArea;  // the insets of the part every control must stay in
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};
