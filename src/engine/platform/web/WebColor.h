#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"

// A colour as the page's typed arrays read it: 8 bits a channel, straight alpha, 0xAABBGGRR
// (red first in memory).
inline uint32_t PackRgba(Color c) {
  auto channel = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}
