#pragma once
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"

// A collider's outline in world space, flattened onto the x/y plane: a circle or an
// oriented box. Kept as plain data so contact tests need no transform walks.
struct Shape2D {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vector2 center;
  float radius = 0;     // circle
  Vector2 axisX{1, 0};  // box: unit axes in world space
  Vector2 axisY{0, 1};
  Vector2 halfExtents;  // box: half size along the axes
  float z = 0;          // the object's plane

  bool Contains(Vector2 p) const;
  Bounds bounds() const;
};

// Edges count as touching.
bool Overlaps(const Shape2D& a, const Shape2D& b);
