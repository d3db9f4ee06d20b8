#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

// A text element of a tessellated sprite, for the backend's text drawing.
struct SpriteLabel {
  std::string_view text;  // the sprite's own text: valid while the sprite lives
  Vector2 centre;         // screen pixels
  float fontSize;         // pixels
  float rotation;         // degrees, counter-clockwise
  Color color;
  bool bold;
};

// Turns a vector sprite into screen-space triangles (and labels) for a backend that draws
// sprites through its triangle path. The buffers are reused: no allocation once warm.
class SpriteTessellator {
 public:
  // Replaces the output with the sprite as DrawSprite describes it.
  void Tessellate(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint);

  std::span<const Vertex2D> vertices() const { return vertices_; }
  std::span<const uint32_t> indices() const { return indices_; }
  std::span<const SpriteLabel> labels() const { return labels_; }

  // Triangulates a simple polygon (either winding) by ear clipping; appends indices relative
  // to `base`. Degenerate remainders fall back to a fan.
  static void Triangulate(std::span<const Vector2> polygon, uint32_t base, std::vector<uint32_t>& out,
                          std::vector<uint32_t>& scratch);

 private:
  struct Frame {
    Vector2 centre;
    Vector2 scale;  // sprite pixels to screen pixels, per axis (negative mirrors)
    float uniform;  // for radii and strokes: the smaller absolute scale
    float cosR, sinR;
    Vector2 Place(Vector2 scaledLocal) const {
      return {centre.x + scaledLocal.x * cosR - scaledLocal.y * sinR,
              centre.y + scaledLocal.x * sinR + scaledLocal.y * cosR};
    }
  };
  void Ellipse(const SpriteShape& s, const Frame& f, Color c);
  void RoundedRect(const SpriteShape& s, const Frame& f, Color c);
  void Polygon(const SpriteShape& s, const Frame& f, Color c);
  void Polyline(std::span<const Vector2> scaledPoints, bool closed, float width, const Frame& f, Color c);
  void FillOutline(const Frame& f, Color c);              // outline_ as a filled polygon
  void FillConvex(const Frame& f, Color c);               // the same for a convex outline_: a fan
  void Ring(const Frame& f, Color c, size_t outerCount);  // outline_ = outer then inner points

  std::vector<Vertex2D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<SpriteLabel> labels_;
  std::vector<Vector2> outline_;
  std::vector<Vector2> strokePoints_;
  std::vector<uint32_t> scratch_;
};
