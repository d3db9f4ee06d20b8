#include "engine/render/atlases/ShapeKit.h"

#include <cmath>

namespace ShapeKit {
namespace {
constexpr float kDegToRad = 3.14159265f / 180;
SpriteShape Shape(SpriteShape::Kind kind, Color color) {
  SpriteShape s;
  s.kind = kind;
  s.color = color;
  return s;
}
}  // namespace

SpriteShape Disc(Vector2 centre, float diameter, Color color) {
  return Ellipse(centre, {diameter, diameter}, color);
}

SpriteShape Ellipse(Vector2 centre, Vector2 size, Color color) {
  SpriteShape s = Shape(SpriteShape::Kind::Ellipse, color);
  s.centre = centre;
  s.size = size;
  return s;
}

SpriteShape Ring(Vector2 centre, float diameter, float width, Color color) {
  SpriteShape s = Disc(centre, diameter, color);
  s.strokeWidth = width;
  return s;
}

SpriteShape Box(Vector2 centre, Vector2 size, float radius, Color color) {
  SpriteShape s = Shape(SpriteShape::Kind::RoundedRect, color);
  s.centre = centre;
  s.size = size;
  s.radius = radius;
  return s;
}

SpriteShape BoxOutline(Vector2 centre, Vector2 size, float radius, float width, Color color) {
  SpriteShape s = Box(centre, size, radius, color);
  s.strokeWidth = width;
  return s;
}

SpriteShape Poly(std::vector<Vector2> points, Color color) {
  SpriteShape s = Shape(SpriteShape::Kind::Polygon, color);
  s.points = std::move(points);
  return s;
}

SpriteShape TurnedBox(Vector2 centre, Vector2 size, float degrees, Color color) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  std::vector<Vector2> pts;
  for (Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
    const Vector2 p{corner.x * size.x * 0.5f, corner.y * size.y * 0.5f};
    pts.push_back({centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c});
  }
  return Poly(std::move(pts), color);
}

SpriteShape PolyOutline(std::vector<Vector2> points, float width, Color color) {
  SpriteShape s = Poly(std::move(points), color);
  s.strokeWidth = width;
  return s;
}

SpriteShape Line(std::vector<Vector2> points, float width, Color color) {
  SpriteShape s = Shape(SpriteShape::Kind::Polyline, color);
  s.points = std::move(points);
  s.strokeWidth = width;
  return s;
}

SpriteShape Label(std::string text, Vector2 centre, float fontSize, Color color, bool bold) {
  SpriteShape s = Shape(SpriteShape::Kind::Label, color);
  s.text = std::move(text);
  s.centre = centre;
  s.fontSize = fontSize;
  s.bold = bold;
  return s;
}

std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vector2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float a = (90 + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDegToRad;
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return out;
}

std::vector<Vector2> ArcPoints(Vector2 centre, float radius, float fromDegrees, float toDegrees,
                               int segments) {
  std::vector<Vector2> out;
  for (int i = 0; i <= segments; ++i) {
    const float a =
        (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(segments)) *
        kDegToRad;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

std::vector<Vector2> WavePoints(float x0, float x1, float y, float amplitude, float periods, int segments) {
  std::vector<Vector2> out;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({x0 + (x1 - x0) * t, y + amplitude * std::sin(t * periods * 2 * 3.14159265f)});
  }
  return out;
}

Sprite MakeSprite(std::string name, Vector2 size, float pixelsPerUnit,
                  std::initializer_list<SpriteShape> shapes, Vector2 pivot) {
  Sprite s;
  s.name = std::move(name);
  s.size = size;
  s.pixelsPerUnit = pixelsPerUnit;
  s.pivot = pivot;
  s.shapes.assign(shapes.begin(), shapes.end());
  return s;
}

}  // namespace ShapeKit
