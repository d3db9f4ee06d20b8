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
  // The map's outlines have tens of thousands of points: each segment's normal is worked out
  // once (it is the next point's previous one), and the output is written in place.
  const size_t firstPoint = points.size();
  points.resize(firstPoint + 2 * n);
  Vector2* out = points.data() + firstPoint;
  Vector2 before = closed ? normalOf(line[n - 1], line[0]) : Vector2{};  // of the segment into point i
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    const Vector2 p = line[i];
    const Vector2 after = hasNext ? normalOf(p, line[i + 1 < n ? i + 1 : 0]) : Vector2{};
    Vector2 nPrev = hasPrev ? before : Vector2{};
    Vector2 nNext = after;
    before = after;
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
    *out++ = p + miter * length;
    *out++ = p - miter * length;
  }
  const size_t segments = closed ? n : n - 1;
  const size_t firstIndex = indices.size();
  indices.resize(firstIndex + 6 * segments);
  uint32_t* index = indices.data() + firstIndex;
  for (size_t i = 0; i < segments; ++i) {
    const uint32_t a = base + static_cast<uint32_t>(2 * i),
                   b = base + static_cast<uint32_t>(2 * (i + 1 < n ? i + 1 : 0));
    *index++ = a;
    *index++ = a + 1;
    *index++ = b + 1;
    *index++ = a;
    *index++ = b + 1;
    *index++ = b;
  }
}
