#pragma once
#include <cstdint>

// The engine's clock: scaled game time in seconds. Game logic reads only this, never a wall
// clock; tests and benchmarks drive it with fixed steps.
struct GameTime {
  float time = 0;       // scaled seconds since the engine started, at the start of this frame
  float deltaTime = 0;  // scaled seconds of this frame
  float timeScale = 1;
  float unscaledTime = 0;
  float unscaledDeltaTime = 0;
  int64_t frameCount = 0;

  void Advance(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    ++frameCount;
  }
};
