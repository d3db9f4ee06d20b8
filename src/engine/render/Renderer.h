#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector.h"

struct Sprite;

// One corner of a filled triangle: screen pixels and its own colour (alpha included).
struct Vertex2D {
  Vector2 position;
  Color color;
};

// A scale and an offset per axis from a mesh's own coordinates to screen pixels:
// screen = local * scale + offset. What a flat mesh under the perspective camera needs.
struct MeshTransform {
  Vector2 scale{1, 1};
  Vector2 offset;
  Vector2 Apply(Vector2 local) const { return {local.x * scale.x + offset.x, local.y * scale.y + offset.y}; }
  bool operator==(const MeshTransform&) const = default;
};

// Triangles in their own coordinates, placed on the screen by a transform. `content` names
// what the vertices and indices hold: the same number means the same triangles and colours
// (a backend may keep what it made of them), a new number new ones. Numbers come from
// NewMeshContent(); 0 means "do not keep anything".
//
// A mesh beside the screen is handed over too, with `onScreen` false: a backend drawing the
// frame as it comes skips it, one that keeps a picture reaching beyond the screen (the
// software renderer's map) may need it, and the set of meshes stays the same while the
// camera pans. `lo` and `hi` box the vertices in their own coordinates (lo above hi: not known).
// `viewFollower` names a drawer whose triangles change with the view alone (a line kept a few
// pixels wide at every zoom): while the view moves a backend may show its earlier content,
// as long as the drawing at rest is exact (0: not such a mesh; numbers from NewMeshContent()).
struct MeshDraw {
  std::span<const Vertex2D> vertices;
  std::span<const uint32_t> indices;
  MeshTransform transform;
  uint64_t content = 0;
  bool onScreen = true;
  Vector2 lo{1, 1}, hi{0, 0};
  uint64_t viewFollower = 0;
  bool Boxed() const { return lo.x <= hi.x && lo.y <= hi.y; }
};

// A number no mesh content had before in this process.
uint64_t NewMeshContent();

// Where text sits in its box.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A stretch of text in one colour and weight; the views stay valid until the draw returns.
struct TextRun {
  std::string_view text;  // UTF-8; "\n" breaks the line
  Color color;            // alpha included
  bool bold = false;
};

struct TextStyle {
  float fontSize = 32;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  Rect box;               // screen pixels: lower-left corner and size
  bool wrap = true;       // break lines at blanks so that they fit the box width
  float lineSpacing = 1;  // multiple of the font's line height
};

// What the frame is drawn with: the desktop window, the browser canvas, or a recording for
// tests and benchmarks. Coordinates are screen pixels, origin lower left, y up. Calls come
// between BeginFrame and EndFrame, in painting order (later calls cover earlier ones).
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void BeginFrame(int width, int height, float pixelScale, Color clear) = 0;
  virtual void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) = 0;
  // The same as DrawTriangles with the transformed vertices; a backend may do better (keep
  // converted vertices, or a picture of the meshes while only the transform moves). Indices
  // past the vertices are left out.
  virtual void DrawMesh(const MeshDraw& mesh);
  // The sprite centred at `centre`, `size` pixels large (a negative component mirrors it),
  // turned `rotation` degrees counter-clockwise, its colours multiplied by `tint`.
  virtual void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) = 0;
  // The runs laid out one after another in the style's box (see TextLayout).
  virtual void DrawText(std::span<const TextRun> runs, const TextStyle& style) = 0;
  // Width and line height in pixels of one line of text.
  virtual Vector2 MeasureText(std::string_view text, float fontSize, bool bold) = 0;
  // Drawing is limited to the rectangle (intersected with the current limit) until PopClip.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;
  // The frame just ended was drawn approximately (a cached picture shown scaled or shifted
  // while it moved): drawing the same frame once more gives the exact one. Frames on demand
  // draw that frame even when nothing else changes.
  virtual bool NeedsRedraw() const { return false; }

 private:
  std::vector<Vertex2D> meshScratch_;  // DrawMesh's transformed vertices
};
