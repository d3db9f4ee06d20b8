#pragma once
#include <cstdint>
#include <memory>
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

// Pixels on the heap that are not cleared when made: a frame or the map's picture is
// painted over whole anyway. Copies copy the pixels.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(const PixelBuffer& other) { *this = other; }
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  // `count` pixels of unknown colour (the old ones when the count stays).
  void Allocate(size_t count);
  uint32_t* data() { return data_.get(); }
  const uint32_t* data() const { return data_.get(); }
  size_t size() const { return size_; }
  uint32_t& operator[](size_t i) { return data_[i]; }
  uint32_t operator[](size_t i) const { return data_[i]; }
  uint32_t* begin() { return data(); }
  uint32_t* end() { return data() + size_; }
  const uint32_t* begin() const { return data(); }
  const uint32_t* end() const { return data() + size_; }
  bool operator==(const PixelBuffer& other) const;

 private:
  std::unique_ptr<uint32_t[]> data_;
  size_t size_ = 0;
};

// A picture in memory, premultiplied like the canvas.
struct RasterImage {
  int width = 0, height = 0;
  PixelBuffer pixels;
  // Cleared to transparent.
  void Resize(int w, int h);
  // Of unknown colour: for pictures that are painted over whole.
  void Allocate(int w, int h) {
    width = w;
    height = h;
    pixels.Allocate(static_cast<size_t>(w) * static_cast<size_t>(h));
  }
};

// Coverage a byte a pixel, standing for the white premultiplied picture whose every channel is
// that byte (a text's glyphs): a quarter of the memory, drawn to the same pixels.
struct CoverageImage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  // The alpha of such a white picture.
  static CoverageImage Of(const RasterImage& white);
};

// The premultiplied pixel of a colour (channels clamped to 0..1).
uint32_t PremultipliedPixel(Color c);

// `n` pixels copied from one row to another that does not overlap it.
void CopyPixels(uint32_t* dst, const uint32_t* src, int n);

// Drawing into pixels someone else owns (an SDL surface, a raster image).
class PixelCanvas {
 public:
  PixelCanvas() = default;
  PixelCanvas(uint32_t* pixels, int width, int height, int pitchPixels);
  explicit PixelCanvas(RasterImage& image)
      : PixelCanvas(image.pixels.data(), image.width, image.height, image.width) {}
  // The image with its pixel (originX, originY) as (0, 0): coordinates run from
  // (-originX, -originY), the whole image drawable.
  PixelCanvas(RasterImage& image, int originX, int originY);

  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  uint32_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * pitch_; }
  bool valid() const { return pixels_ != nullptr && !bounds_.empty(); }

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
  void Blit(const RasterImage& image, IntRect src, IntRect dst, Color tint, bool flipX = false,
            bool flipY = false, bool opaque = false);
  // The whole image with its centre at `centre` (canvas pixels), `size` pixels large (a
  // negative component mirrors), turned `degrees` clockwise on the canvas (counter-clockwise
  // on a y-up screen), nearest pixel.
  void BlitTurned(const RasterImage& image, Vector2 centre, Vector2 size, float degrees, Color tint);
  // The same two for coverage: its whole picture with its upper left corner at (x0, y0),
  // and turned.
  void Blit(const CoverageImage& image, int x0, int y0, Color tint);
  void BlitTurned(const CoverageImage& image, Vector2 centre, Vector2 size, float degrees, Color tint);

 private:
  // BlitTurned over any picture: `at(u, v)` is its pixel.
  template <class PixelAt>
  void Turned(int width, int height, PixelAt at, Vector2 centre, Vector2 size, float degrees, Color tint);

  uint32_t* pixels_ = nullptr;  // pixel (0, 0)
  int pitch_ = 0;
  IntRect bounds_;  // the pixels there are
  IntRect clip_;
};
