#include "engine/render/Mesh2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

Rect Mesh2D::Bounds() const {
  if (vertices.empty()) return {};
  Vector2 lo = vertices.front(), hi = vertices.front();
  for (Vector2 v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Mesh2D::AddConvexPolygon(const std::vector<Vector2>& polygon, Color color) {
  if (polygon.size() < 3) return;
  colors.resize(vertices.size(), Color::white());
  const auto base = static_cast<uint32_t>(vertices.size());
  for (Vector2 p : polygon) {
    vertices.push_back(p);
    colors.push_back(color);
  }
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
    indices.insert(indices.end(), {base, base + i, base + i + 1});
}

PlaneTransform PlaneTransform::Of(const Transform& transform) {
  Vector3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  transform.TransformPoints(points);
  PlaneTransform p;
  p.origin = points[0];
  p.axisX = points[1] - p.origin;
  p.axisY = points[2] - p.origin;
  return p;
}
