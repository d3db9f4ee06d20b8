#include "engine/render/Stroke.h"

void StrokePolyline(std::span<const Vector2> line, bool closed, float width, uint32_t base,
                    std::vector<Vector2>& points, std::vector<uint32_t>& indices) {
  const size_t n = line.size();
  if (n < 2 || width <= 0) return;
  const float half = width * 0.5f;
  auto normalOf = [](Vector2 a, Vector2 b) {
    const Vector2 d = (b - a).normalized();
    return Vector2{-d.y, d.x};
  };
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    const Vector2 p = line[i];
    Vector2 nPrev = hasPrev ? normalOf(line[(i + n - 1) % n], p) : Vector2{};
    Vector2 nNext = hasNext ? normalOf(p, line[(i + 1) % n]) : Vector2{};
    if (!hasPrev) nPrev = nNext;
    if (!hasNext) nNext = nPrev;
    Vector2 miter = (nPrev + nNext).normalized();
    float length = half;
    if (miter == Vector2{}) {
      miter = nNext;  // the line turns straight back
    } else {
      const float cosHalf = miter.x * nNext.x + miter.y * nNext.y;
      length = cosHalf > 0.25f ? half / cosHalf : half * 4;
    }
    points.push_back(p + miter * length);
    points.push_back(p - miter * length);
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const uint32_t a = base + static_cast<uint32_t>(2 * i),
                   b = base + static_cast<uint32_t>(2 * ((i + 1) % n));
    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}
