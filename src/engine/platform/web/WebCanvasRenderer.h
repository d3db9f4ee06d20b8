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

// The Renderer on the page's 2D canvas, for browsers without WebGL. Triangles of one colour
// in a row become one path, filled once (no seams inside an area, one call into the browser
// per run); vector sprites go through the same path after tessellation, texts through the
// canvas's own text drawing in the page's font. The engine's y-up pixels become the canvas's
// y-down ones here. Browsers rasterise such paths on the processor: a whole country of
// triangles takes them far longer than WebGL does, so this is the fallback only.
class WebCanvasRenderer : public Renderer {
 public:
  // Null when the canvas gives no 2D context. `fonts` must outlive the renderer.
  static std::unique_ptr<WebCanvasRenderer> Create(WebFonts& fonts);
  ~WebCanvasRenderer() override;
  WebCanvasRenderer(const WebCanvasRenderer&) = delete;
  WebCanvasRenderer& operator=(const WebCanvasRenderer&) = delete;

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

 private:
  explicit WebCanvasRenderer(WebFonts& fonts) : fonts_(fonts) {}

  struct PixelEntry {
    std::shared_ptr<const PixelImage> image;  // keeps the address from being reused
    int id = 0;
    int64_t lastUsed = 0;
  };

  void Fill(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
  void DrawLabel(std::string_view text, float fontSize, bool bold, Color color, Vector2 centre,
                 float rotation);
  int PixelImageId(const Sprite& sprite);
  float FlipY(float y) const { return static_cast<float>(height_) - y; }

  WebFonts& fonts_;
  SpriteTessellator tessellator_;
  TextLayout layout_;
  std::vector<float> positions_;  // x, y per vertex, canvas pixels
  std::vector<uint32_t> colors_;  // 0xAABBGGRR per vertex
  std::vector<uint32_t> indices_;
  std::unordered_map<const PixelImage*, PixelEntry> pixelImages_;
  int nextImageId_ = 1;
  int clipDepth_ = 0;
  int height_ = 0;
  int64_t frame_ = 0;
};
