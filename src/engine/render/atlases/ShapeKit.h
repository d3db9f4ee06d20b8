#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// Small helpers for writing vector pictures by hand. Coordinates are sprite pixels around
// the picture's centre, y up.
namespace ShapeKit {

SpriteShape Disc(Vector2 centre, float diameter, Color color);
SpriteShape Ellipse(Vector2 centre, Vector2 size, Color color);
SpriteShape Ring(Vector2 centre, float diameter, float width, Color color);
SpriteShape Box(Vector2 centre, Vector2 size, float radius, Color color);
SpriteShape BoxOutline(Vector2 centre, Vector2 size, float radius, float width, Color color);
SpriteShape Poly(std::vector<Vector2> points, Color color);
// A rectangle turned `degrees` counter-clockwise about its centre.
SpriteShape TurnedBox(Vector2 centre, Vector2 size, float degrees, Color color);
SpriteShape PolyOutline(std::vector<Vector2> points, float width, Color color);
SpriteShape Line(std::vector<Vector2> points, float width, Color color);
SpriteShape Label(std::string text, Vector2 centre, float fontSize, Color color, bool bold = true);

// A star with `points` tips, the first pointing up.
std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int points = 5);
// An arc from `fromDegrees` to `toDegrees` (counter-clockwise, 0 = right).
std::vector<Vector2> ArcPoints(Vector2 centre, float radius, float fromDegrees, float toDegrees,
                               int segments);
// A sine wave from x0 to x1 around height y.
std::vector<Vector2> WavePoints(float x0, float x1, float y, float amplitude, float periods, int segments);

Sprite MakeSprite(std::string name, Vector2 size, float pixelsPerUnit,
                  std::initializer_list<SpriteShape> shapes, Vector2 pivot = {0.5f, 0.5f});

}  // namespace ShapeKit
