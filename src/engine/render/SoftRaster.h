#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

// Pixels drawn by the processor. A pixel is a 32-bit word 0xAARRGGBB (SDL's ARGB8888) with
// premultiplied colour; rows run from the top down. Everything here costs in proportion to
// the pixels it touches and allocates nothing.

// A rectangle of whole pixels, half-open: [x0, x1) x [y0, y1).
struct IntRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  IntRect Intersect(const IntRect& o) const;
  bool operator==(const IntRect&) const = default;
};

// A picture in memory, premultiplied like the canvas.
struct RasterImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  void Resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  }
};

// The premultiplied pixel of a colour (channels clamped to 0..1).
uint32_t PremultipliedPixel(Color c);

// Drawing into pixels someone else owns (an SDL surface, a raster image).
class PixelCanvas {
 public:
  PixelCanvas() = default;
  PixelCanvas(uint32_t* pixels, int width, int height, int pitchPixels);
  explicit PixelCanvas(RasterImage& image) : PixelCanvas(image.pixels.data(), image.width, image.height, image.width) {}

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
  bool valid() const { return pixels_ != nullptr && width_ > 0 && height_ > 0; }

  // Drawing stays inside this rectangle (cut to the canvas).
  void SetClip(const IntRect& clip);
  const IntRect& clip() const { return clip_; }

  // Every pixel of the clip set to `pixel` (no blending).
  void Fill(uint32_t pixel);
  // A rectangle of one colour blended over.
  void FillRect(IntRect rect, Color color);
  // Filled triangles in their vertex colours, blended over. `toPixels` takes the vertex
  // positions to canvas pixels (a negative y scale turns y-up coordinates over). A pixel is
  // covered when its centre lies inside a triangle, left and top edges counting, so that
  // triangles sharing an edge cover each of its pixels once. Indices past the vertices and
  // degenerate triangles are skipped.
  void FillTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                     const MeshTransform& toPixels);
  // The image's `src` rectangle into `dst` (nearest pixel when the sizes differ), its colours
  // times `tint`, mirrored as asked. `opaque` copies without blending (pictures without
  // transparent pixels, such as the map).
  void Blit(const RasterImage& image, IntRect src, IntRect dst, Color tint, bool flipX = false, bool flipY = false,
            bool opaque = false);
  // The whole image with its centre at `centre` (canvas pixels), `size` pixels large (a
  // negative component mirrors), turned `degrees` clockwise on the canvas (counter-clockwise
  // on a y-up screen), nearest pixel.
  void BlitTurned(const RasterImage& image, Vector2 centre, Vector2 size, float degrees, Color tint);

 private:
  uint32_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, pitch_ = 0;
  IntRect clip_;
};
