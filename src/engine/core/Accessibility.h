#pragma once

// How the player wants the interface to behave, whatever the game: set from the game's
// options and the platform's own settings, read by the texts and the tweens.
struct Accessibility {
  // Every text is drawn this much larger (a text whose box has no room for it falls back
  // towards its own size).
  float textScale = 1;
  // Asked for in the game's options, or by the platform (a browser's prefers-reduced-motion).
  bool reducedMotionAsked = false;
  bool reducedMotionPlatform = false;

  bool reducedMotion() const { return reducedMotionAsked || reducedMotionPlatform; }
};
