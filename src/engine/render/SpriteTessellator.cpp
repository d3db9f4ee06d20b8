#include "engine/render/SpriteTessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Stroke.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180;

int SegmentsFor(float radiusPixels, float arc) {
  // About one segment per 3 pixels of arc, enough to look round on a phone.
  const int n = static_cast<int>(std::ceil(std::fabs(radiusPixels) * arc / 3.0f));
  return std::clamp(n, 2, 64);
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vector2> p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a * 0.5f;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

void SpriteTessellator::Triangulate(std::span<const Vector2> polygon, uint32_t base,
                                    std::vector<uint32_t>& out, std::vector<uint32_t>& scratch) {
  const size_t n = polygon.size();
  if (n < 3) return;
  scratch.clear();
  // Work counter-clockwise whatever the authored (or mirrored) winding.
  if (SignedArea(polygon) >= 0) {
    for (uint32_t i = 0; i < n; ++i) scratch.push_back(i);
  } else {
    for (uint32_t i = static_cast<uint32_t>(n); i-- > 0;) scratch.push_back(i);
  }
  size_t guard = 0;
  size_t i = 0;
  while (scratch.size() > 3) {
    const size_t m = scratch.size();
    const uint32_t ia = scratch[(i + m - 1) % m], ib = scratch[i % m], ic = scratch[(i + 1) % m];
    const Vector2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
    bool ear = Cross(a, b, c) > 0;
    for (size_t k = 0; ear && k < m; ++k) {
      const uint32_t v = scratch[k];
      if (v == ia || v == ib || v == ic) continue;
      if (InTriangle(polygon[v], a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {base + ia, base + ib, base + ic});
      scratch.erase(scratch.begin() + static_cast<std::ptrdiff_t>(i % m));
      guard = 0;
      if (i > 0) --i;
      continue;
    }
    i = (i + 1) % m;
    if (++guard > m) {
      // No ear left (self-touching or collinear input): close the rest as a fan.
      for (size_t k = 1; k + 1 < scratch.size(); ++k)
        out.insert(out.end(), {base + scratch[0], base + scratch[k], base + scratch[k + 1]});
      return;
    }
  }
  out.insert(out.end(), {base + scratch[0], base + scratch[1], base + scratch[2]});
}

void SpriteTessellator::Tessellate(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                   Color tint) {
  vertices_.clear();
  indices_.clear();
  labels_.clear();
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return;
  Frame f;
  f.centre = centre;
  f.scale = {size.x / sprite.size.x, size.y / sprite.size.y};
  f.uniform = std::min(std::fabs(f.scale.x), std::fabs(f.scale.y));
  f.cosR = std::cos(rotation * kDegToRad);
  f.sinR = std::sin(rotation * kDegToRad);
  for (const SpriteShape& s : sprite.shapes) {
    const Color c = s.color * tint;
    if (c.a <= 0) continue;
    switch (s.kind) {
      case SpriteShape::Kind::Ellipse:
        Ellipse(s, f, c);
        break;
      case SpriteShape::Kind::RoundedRect:
        RoundedRect(s, f, c);
        break;
      case SpriteShape::Kind::Polygon:
        Polygon(s, f, c);
        break;
      case SpriteShape::Kind::Polyline: {
        outline_.clear();
        for (Vector2 p : s.points) outline_.push_back({p.x * f.scale.x, p.y * f.scale.y});
        Polyline(outline_, s.closed, s.strokeWidth * f.uniform, f, c);
        break;
      }
      case SpriteShape::Kind::Label: {
        const Vector2 local{s.centre.x * f.scale.x, s.centre.y * f.scale.y};
        labels_.push_back({s.text, f.Place(local), s.fontSize * std::fabs(f.scale.y), rotation, c, s.bold});
        break;
      }
    }
  }
}

void SpriteTessellator::Ellipse(const SpriteShape& s, const Frame& f, Color c) {
  const Vector2 mid{s.centre.x * f.scale.x, s.centre.y * f.scale.y};
  const float rx = s.size.x * 0.5f * std::fabs(f.scale.x), ry = s.size.y * 0.5f * std::fabs(f.scale.y);
  const int n = std::max(12, SegmentsFor(std::max(rx, ry), 2 * kPi));
  outline_.clear();
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    outline_.push_back({mid.x + rx * std::cos(a), mid.y + ry * std::sin(a)});
  }
  if (s.strokeWidth <= 0) {
    FillConvex(f, c);
    return;
  }
  const float w = s.strokeWidth * f.uniform;
  const float irx = std::max(0.0f, rx - w), iry = std::max(0.0f, ry - w);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    outline_.push_back({mid.x + irx * std::cos(a), mid.y + iry * std::sin(a)});
  }
  Ring(f, c, static_cast<size_t>(n));
}

void SpriteTessellator::RoundedRect(const SpriteShape& s, const Frame& f, Color c) {
  const Vector2 mid{s.centre.x * f.scale.x, s.centre.y * f.scale.y};
  const float hx = s.size.x * 0.5f * std::fabs(f.scale.x), hy = s.size.y * 0.5f * std::fabs(f.scale.y);
  const float r = std::clamp(s.radius * f.uniform, 0.0f, std::min(hx, hy));
  const int seg = r > 0 ? SegmentsFor(r, kPi / 2) : 1;
  auto corners = [&](float ex, float ey, float rad) {
    // Corners counter-clockwise from the upper right; every corner has seg + 1 points so
    // that outer and inner outlines pair up.
    const Vector2 centres[4] = {
        {ex - rad, ey - rad}, {-ex + rad, ey - rad}, {-ex + rad, -ey + rad}, {ex - rad, -ey + rad}};
    for (int k = 0; k < 4; ++k) {
      for (int i = 0; i <= seg; ++i) {
        const float a = kPi / 2 * (static_cast<float>(k) + static_cast<float>(i) / static_cast<float>(seg));
        outline_.push_back(
            {mid.x + centres[k].x + rad * std::cos(a), mid.y + centres[k].y + rad * std::sin(a)});
      }
    }
  };
  outline_.clear();
  corners(hx, hy, r);
  if (s.strokeWidth <= 0) {
    FillConvex(f, c);
    return;
  }
  const float w = std::min(s.strokeWidth * f.uniform, std::min(hx, hy));
  const size_t outer = outline_.size();
  corners(hx - w, hy - w, std::max(0.0f, r - w));
  Ring(f, c, outer);
}

void SpriteTessellator::Polygon(const SpriteShape& s, const Frame& f, Color c) {
  outline_.clear();
  for (Vector2 p : s.points) outline_.push_back({p.x * f.scale.x, p.y * f.scale.y});
  if (s.strokeWidth > 0) {
    Polyline(outline_, true, s.strokeWidth * f.uniform, f, c);
    return;
  }
  FillOutline(f, c);
}

void SpriteTessellator::FillOutline(const Frame& f, Color c) {
  if (outline_.size() < 3) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  Triangulate(outline_, base, indices_, scratch_);
  for (Vector2 p : outline_) vertices_.push_back({f.Place(p), c});
}

// Ear clipping costs the square of the points, which grow with a corner's radius on the
// screen; a convex outline needs none of it. One colour, so any triangles that cover the
// outline once give the same pixels.
void SpriteTessellator::FillConvex(const Frame& f, Color c) {
  if (outline_.size() < 3) return;
  const auto base = static_cast<uint32_t>(vertices_.size());
  const auto n = static_cast<uint32_t>(outline_.size());
  for (uint32_t i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
  for (Vector2 p : outline_) vertices_.push_back({f.Place(p), c});
}

void SpriteTessellator::Ring(const Frame& f, Color c, size_t outerCount) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  const auto n = static_cast<uint32_t>(outerCount);
  for (Vector2 p : outline_) vertices_.push_back({f.Place(p), c});
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t j = (i + 1) % n;
    indices_.insert(indices_.end(), {base + i, base + j, base + n + j, base + i, base + n + j, base + n + i});
  }
}

void SpriteTessellator::Polyline(std::span<const Vector2> pts, bool closed, float width, const Frame& f,
                                 Color c) {
  strokePoints_.clear();
  StrokePolyline(pts, closed, width, static_cast<uint32_t>(vertices_.size()), strokePoints_, indices_);
  for (Vector2 p : strokePoints_) vertices_.push_back({f.Place(p), c});
}
