#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

// One filled or stroked element of a vector picture. Coordinates are sprite pixels with the
// origin at the picture's centre, y up.
struct SpriteShape {
  enum class Kind {
    Ellipse,      // centre, size (diameters)
    RoundedRect,  // centre, size, radius (corners)
    Polygon,      // points, a simple polygon (concave allowed, no holes)
    Polyline,     // points, stroked with strokeWidth; closed joins the last point to the first
    Label,        // text centred at centre, fontSize high
  };
  Kind kind = Kind::Polygon;
  Color color;
  Vector2 centre;
  Vector2 size;
  float radius = 0;
  // Above 0: ellipses and rounded rectangles are drawn as outlines this wide.
  float strokeWidth = 0;
  bool closed = false;
  std::vector<Vector2> points;
  std::string text;
  float fontSize = 0;
  bool bold = true;
};

// Pixels of a picture that is not a vector drawing: 8-bit RGBA, top row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// A named picture of an atlas. It is drawn from its vector shapes (crisp at any scale) or,
// when it has them, from its pixels. Stretched drawings keep corner radii and stroke widths
// in proportion to the shorter side, so panels and buttons keep round corners.
struct Sprite {
  std::string name;
  Vector2 size{64, 64};       // pixels
  float pixelsPerUnit = 32;   // pixels per world unit when drawn by a sprite renderer
  Vector2 pivot{0.5f, 0.5f};  // fraction of the size that sits on the object's position
  std::vector<SpriteShape> shapes;
  std::shared_ptr<const PixelImage> pixels;
  // Rounded panels and buttons: stretched, the picture's middle is the same along each axis,
  // so a backend may draw the corners and stretch one middle row and column (nine slices).
  bool sliced = false;

  // Size in world units at scale 1.
  Vector2 unitSize() const { return size / pixelsPerUnit; }
  float aspect() const { return size.y > 0 ? size.x / size.y : 1.0f; }
};
