#pragma once
#include <cstdint>

// The engine's process-wide random source. Deterministic for a seed on every platform
// (no std distributions, whose results differ between standard libraries).
class Random {
 public:
  static void InitState(uint32_t seed);
  // Seeds from the platform's entropy (the clock where it has none) and returns the seed,
  // so that a run can be repeated with it.
  static uint32_t InitStateFromEntropy();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1], both ends included.
  static float value();

 private:
  static uint32_t Next();
};
