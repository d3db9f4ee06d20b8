#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
  const Vector2 d = b.center - a.center;
  const float r = a.radius + b.radius;
  return Dot(d, d) <= r * r;
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
  const Vector2 d = circle.center - box.center;
  const float lx = std::clamp(Dot(d, box.axisX), -box.halfExtents.x, box.halfExtents.x);
  const float ly = std::clamp(Dot(d, box.axisY), -box.halfExtents.y, box.halfExtents.y);
  const Vector2 closest = box.center + box.axisX * lx + box.axisY * ly;
  const Vector2 gap = circle.center - closest;
  return Dot(gap, gap) <= circle.radius * circle.radius;
}

// Half the box's extent projected onto a unit axis.
float Projected(const Shape2D& box, Vector2 axis) {
  return std::fabs(Dot(box.axisX, axis)) * box.halfExtents.x +
         std::fabs(Dot(box.axisY, axis)) * box.halfExtents.y;
}

bool BoxBox(const Shape2D& a, const Shape2D& b) {
  const Vector2 d = b.center - a.center;
  for (Vector2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
    if (std::fabs(Dot(d, axis)) > Projected(a, axis) + Projected(b, axis)) return false;
  }
  return true;
}
}  // namespace

bool Shape2D::Contains(Vector2 p) const {
  const Vector2 d = p - center;
  if (kind == Kind::Circle) return Dot(d, d) <= radius * radius;
  return std::fabs(Dot(d, axisX)) <= halfExtents.x && std::fabs(Dot(d, axisY)) <= halfExtents.y;
}

Bounds Shape2D::bounds() const {
  if (kind == Kind::Circle) return {{center.x, center.y, z}, {2 * radius, 2 * radius, 0}};
  const float ex = std::fabs(axisX.x) * halfExtents.x + std::fabs(axisY.x) * halfExtents.y;
  const float ey = std::fabs(axisX.y) * halfExtents.x + std::fabs(axisY.y) * halfExtents.y;
  return {{center.x, center.y, z}, {2 * ex, 2 * ey, 0}};
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
  using K = Shape2D::Kind;
  if (a.kind == K::Circle && b.kind == K::Circle) return CircleCircle(a, b);
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
  return a.kind == K::Box ? BoxCircle(a, b) : BoxCircle(b, a);
}
