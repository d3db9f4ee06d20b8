#pragma once
#include <cstddef>
#include <string>

#include "engine/render/Sprite.h"

// What a sprite looked like when a cache kept something made from it. Caches key on the
// sprite's address; this notices another sprite at a freed address.
struct SpriteFingerprint {
  std::string name;
  size_t shapeCount = 0;
  Vector2 size;

  static SpriteFingerprint Of(const Sprite& s) { return {s.name, s.shapes.size(), s.size}; }
  bool Matches(const Sprite& s) const {
    return name == s.name && shapeCount == s.shapes.size() && size == s.size;
  }
};
