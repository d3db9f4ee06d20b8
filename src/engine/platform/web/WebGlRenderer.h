#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/web/WebFonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteTessellator.h"
#include "engine/render/TextLayout.h"

struct PixelImage;

// The Renderer on the page's canvas through WebGL: the triangles of a frame go to the
// graphics processor in a few large batches (a batch ends only where a texture or the clip
// changes), vector sprites through the same batches after tessellation, texts as textures
// drawn once per text and size by the browser's own text drawing in the page's font, pixel
// sprites as textures. Colours are blended premultiplied; edges are smoothed by the canvas's
// multisampling. Pixels are y-up here as in the engine, as they are in GL.
class WebGlRenderer : public Renderer {
 public:
  // Null when the browser gives no WebGL with 32-bit indices. `fonts` must outlive it.
  static std::unique_ptr<WebGlRenderer> Create(WebFonts& fonts);
  ~WebGlRenderer() override;
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  // Draw calls of the last frame, for tests and benchmarks.
  int lastFrameBatches() const { return lastBatches_; }

 private:
  struct GlVertex {
    float x, y;
    uint32_t rgba;  // straight alpha, 0xAABBGGRR
    float u, v;
  };
  struct Texture {
    int id = 0;
    int width = 0, height = 0;
    float ascent = 0;  // texts: the baseline's distance from the texture's top
    int64_t lastUsed = 0;
  };
  struct PixelTexture {
    std::shared_ptr<const PixelImage> image;  // keeps the address from being reused
    Texture texture;
  };
  struct ClipBox {
    int x0, y0, x1, y1;  // pixels, y up, half-open
  };

  explicit WebGlRenderer(WebFonts& fonts) : fonts_(fonts) {}
  void Use(int texture);
  void Append(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
  // A textured rectangle: `corners` lower left, lower right, upper right, upper left.
  void Quad(int texture, const Vector2 (&corners)[4], Color tint);
  void Flush();
  const Texture* TextTexture(std::string_view text, float fontSize, bool bold);
  const Texture* ImageTexture(const Sprite& sprite);
  void DrawLabel(std::string_view text, float fontSize, bool bold, Color color, Vector2 centre,
                 float rotation);
  void ApplyClip();
  void Evict();

  WebFonts& fonts_;
  SpriteTessellator tessellator_;
  TextLayout layout_;
  std::vector<GlVertex> vertices_;
  std::vector<uint32_t> indices_;
  int texture_ = 0;  // of the batch being filled; 0: plain colour
  std::unordered_map<std::string, Texture> texts_;
  std::string textKey_;
  std::unordered_map<const PixelImage*, PixelTexture> images_;
  std::vector<ClipBox> clips_;
  bool clippedOut_ = false;
  int width_ = 0, height_ = 0;
  int batches_ = 0, lastBatches_ = 0;
  int64_t frame_ = 0;
};
