#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/platform/PlatformEvent.h"

union SDL_Event;
struct SDL_Window;

// How window points map to drawing pixels (HiDPI) and how tall the surface is (y flip).
struct SurfaceMetrics {
  int windowWidth = 0, windowHeight = 0;      // SDL window coordinates
  int drawableWidth = 0, drawableHeight = 0;  // pixels
  float pixelScale() const {
    return windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  }
  static SurfaceMetrics Of(SDL_Window* window);
};

// Turns SDL's events into PlatformEvents in y-up pixels.
class SdlEventPump {
 public:
  // Drains SDL's queue into `out` (cleared first). `window` may be null (headless).
  void Poll(SDL_Window* window, std::vector<PlatformEvent>& out);

  // One SDL event; false when it means nothing to the engine (or is a synthesised duplicate).
  static bool Translate(const SDL_Event& event, const SurfaceMetrics& metrics, PlatformEvent& out);

  const SurfaceMetrics& metrics() const { return metrics_; }

 private:
  SurfaceMetrics metrics_;
};
