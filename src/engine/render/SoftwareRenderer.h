#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/SpriteRasterCache.h"
#include "engine/render/TextCacheKey.h"
#include "engine/render/TextLayout.h"

// What the software renderer needs of a font backend: metrics, and a line of text as white
// pixels whose alpha is the glyphs' coverage (premultiplied, so every channel equals alpha).
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Width and line height in pixels of one line; false without a font.
  virtual bool Measure(std::string_view text, int pixelSize, bool bold, int& width, int& height) = 0;
  // The glyphs' coverage, a byte a pixel: what a white drawing of the text would have as alpha.
  virtual bool Render(std::string_view text, int pixelSize, bool bold, CoverageImage& out) = 0;
  // The whole pixel size a font size is drawn at.
  virtual int PixelSize(float fontSize) const = 0;
};

// The Renderer on the processor: every frame is drawn into a picture in memory (the
// platform shows it or reads it back). Costs follow the pixels touched, and a steady frame
// allocates nothing:
// - the meshes that begin a frame (the map) are drawn once into a picture and copied while
//   they stay the same; once their transform moves, the picture is drawn a quarter of the
//   screen larger on every side and copied shifted (and scaled a little) while it moves, and
//   drawn anew when it goes past that margin or scales too far, and once the move ends
//   (NeedsRedraw asks for the frame that does it);
// - vector sprites are drawn once per pixel size into a picture (sliced sprites keep only
//   corners, edges and one middle row and column) and copied; turned or size-animated ones
//   are filled from their triangles;
// - texts are drawn once per text, size and weight, and copied in their colour.
class SoftwareRenderer : public Renderer {
 public:
  explicit SoftwareRenderer(TextRasterizer& text) : text_(text) {}

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawMesh(const MeshDraw& mesh) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  // Pixels a platform lends for the frames (its window's own, of the same form): drawn there,
  // a frame needs no picture of its own and no copy. `lend` answers for a frame's size, with
  // null pixels when it cannot (another size, another pixel form): then the renderer's own
  // picture is used.
  struct Target {
    uint32_t* pixels = nullptr;
    int pitchPixels = 0;
  };
  void LendTarget(std::function<Target(int width, int height)> lend) { lend_ = std::move(lend); }
  // The last frame (premultiplied, opaque where the clear colour was): what the platform
  // shows. picture() holds it when no target was lent for it.
  const PixelCanvas& frame() const { return canvas_; }
  bool drewIntoTarget() const { return drewIntoTarget_; }
  const RasterImage& picture() const { return picture_; }
  // The last frame showed its map from a picture made for another transform.
  bool NeedsRedraw() const override { return layerApproximate_; }

  // For tests and benchmarks.
  int64_t layerRenders() const { return layerRenders_; }
  // Times the picture was moved along by whole pixels and what came in drawn.
  int64_t layerScrolls() const { return layerScrolls_; }
  // Meshes filled straight into the frame (not from the map picture).
  int64_t directMeshes() const { return directMeshes_; }
  const SpriteRasterCache& spriteRasters() const { return rasters_; }
  size_t cachedTexts() const { return texts_.size(); }

 private:
  struct TextImage {
    CoverageImage image;
    bool rendered = false;
    int64_t lastUsed = 0;
  };

  // Draws what is owed before any other drawing: the clear and the collected meshes.
  // Whether the sprite's picture would fall wholly outside the clip: then it is neither
  // tessellated nor made (a sprite sliding in from off screen is made when it arrives).
  bool RasterOffCanvas(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation) const;
  void Settle();
  void FlushLayer();
  bool LayerMatches() const;
  // The map picture: drawn for a transform (whole, or the screen's part), shown exactly or
  // moved, scrolled along by whole pixels while it pans.
  void RenderLayer(const MeshTransform& transform, bool whole);
  void RenderRegion(const IntRect& region);
  void RenderMargins();
  bool ShowLayerMoved(const MeshTransform& toCanvas);
  bool BlitLayerMoved(const MeshTransform& toCanvas);
  bool ScrollLayer(const MeshTransform& toCanvas);
  void BlitLayerExact();
  // The picture's pixels in the frame's coordinates: the screen and the margins around it.
  IntRect LayerBounds() const;
  // Whether a mesh's box misses a region under that transform (to its pixels).
  static bool Beside(const MeshDraw& mesh, const MeshTransform& toPixels, const IntRect& region);
  void FillMeshDirect(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                      const MeshTransform& t);
  const CoverageImage* TextImageFor(std::string_view text, int pixelSize, bool bold);
  const RasterImage* PixelImageFor(const std::shared_ptr<const PixelImage>& image);
  void DrawSpriteTriangles(const SpriteMeshCache::Mesh& mesh, Vector2 centre, Vector2 size, float rotation,
                           Color tint);
  void DrawRaster(const SpriteRasterCache::Raster& raster, Vector2 centre, Vector2 size, Color tint);
  void DrawImageCentred(const CoverageImage& image, Vector2 centre, float rotation, Color tint);
  void ApplyClip();
  float FlipY(float y) const { return static_cast<float>(height_) - y; }
  // y-up screen pixels to the picture's rows.
  MeshTransform ToCanvas(const MeshTransform& t) const {
    return {{t.scale.x, -t.scale.y}, {t.offset.x, static_cast<float>(height_) - t.offset.y}};
  }

  TextRasterizer& text_;
  std::function<Target(int, int)> lend_;
  bool drewIntoTarget_ = false;
  RasterImage picture_;
  PixelCanvas canvas_;
  int width_ = 0, height_ = 0;
  uint32_t clearPixel_ = 0;
  bool clearOwed_ = false;
  std::vector<IntRect> clips_;
  bool clippedOut_ = false;

  // The map layer.
  bool collecting_ = false;
  std::vector<MeshDraw> pending_;
  MeshTransform pendingTransform_;
  RasterImage layer_;
  // What a mesh of the picture was: its content, or while the view moves only its drawer
  // when its content follows the view.
  struct LayerKey {
    uint64_t content;
    size_t vertices;
    uint64_t follower;
    bool Same(const LayerKey& o, bool loose) const {
      if (loose && follower != 0) return follower == o.follower;
      return content == o.content && vertices == o.vertices;
    }
  };
  static bool SameKeys(const std::vector<LayerKey>& a, const std::vector<LayerKey>& b, size_t n, bool loose);
  std::vector<LayerKey> layerKey_, pendingKey_, lastFrameKey_;
  bool looseKeys_ = false;  // this frame's view moved: drawers that follow it match
  size_t cached_ = 0;       // how many of this frame's meshes the picture holds
  uint32_t layerClear_ = 0;
  int layerFrameWidth_ = 0, layerFrameHeight_ = 0;
  MeshTransform layerTransform_;             // what the layer picture was drawn for, when layerExact_
  MeshTransform layerCanvas_;                // its meshes to its pixels (frame coordinates)
  int layerMarginX_ = 0, layerMarginY_ = 0;  // pixels it reaches beyond the frame
  bool layerExact_ = false;                  // drawn for layerTransform_ (not scrolled since)
  bool layerWhole_ = false;                  // its margins drawn too
  MeshTransform lastTransform_;              // what the last frame asked for
  bool layerValid_ = false;
  bool layerApproximate_ = false;
  int64_t layerRenders_ = 0;
  int64_t layerScrolls_ = 0;
  int64_t directMeshes_ = 0;

  SpriteMeshCache meshes_;
  SpriteRasterCache rasters_;
  std::vector<Vertex2D> scratch_;
  TextCacheMap<TextImage> texts_;
  std::map<const PixelImage*, std::pair<std::shared_ptr<const PixelImage>, RasterImage>> pixelImages_;
  TextLayout layout_;
  int64_t frame_ = 0;
};
