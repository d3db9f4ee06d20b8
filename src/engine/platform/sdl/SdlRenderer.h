#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTessellator.h"
#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

// The Renderer on an SDL_Renderer (window or offscreen surface). Triangles and vector
// sprites go through SDL_RenderGeometry, texts through SDL_ttf textures. The engine's y-up
// pixels become SDL's y-down ones here and nowhere else.
class SdlRenderer : public Renderer {
 public:
  // How vector sprites reach the screen. SDL's software rasteriser pays for every
  // triangle's whole bounding box, so there each sprite is drawn once per pixel size into
  // a texture that is then copied; a GPU draws the cached triangles directly.
  enum class SpriteMode { Auto, Geometry, Texture };

  // `renderer` must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SpriteMode mode = SpriteMode::Auto);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  SDL_Renderer* sdl() const { return renderer_; }
  // Cached vector sprite drawings (one per sprite and drawn size class), for tests.
  size_t cachedSpriteMeshes() const { return meshes_.size(); }
  size_t cachedSpriteTextures() const { return spriteTextures_.size(); }
  SpriteMode spriteMode() const { return spriteMode_; }
  SdlTextCache& textCache() { return texts_; }

 private:
  struct ClipBox {
    int x0, y0, x1, y1;  // SDL pixels, y down, half-open
  };
  // A vector sprite tessellated once at a size, around its centre, untinted.
  struct MeshLabel {
    std::string text;
    Vector2 centre;  // relative to the sprite's centre
    float fontSize;
    float rotation;
    Color color;
    bool bold;
  };
  // What a sprite looked like, to notice another sprite at a freed address.
  struct Fingerprint {
    std::string name;
    size_t shapeCount = 0;
    Vector2 size;
    bool Matches(const Sprite& s) const { return name == s.name && shapeCount == s.shapes.size() && size == s.size; }
    void Take(const Sprite& s) {
      name = s.name;
      shapeCount = s.shapes.size();
      size = s.size;
    }
  };
  struct Mesh {
    Vector2 size;
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshLabel> labels;
    int64_t lastUsed = 0;
    Fingerprint fingerprint;
  };
  // A mesh rasterised at one pixel size, straight (not premultiplied) alpha.
  struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
    Fingerprint fingerprint;
  };
  struct PixelTexture {
    std::shared_ptr<const PixelImage> image;  // keeps the address from being reused
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  using MeshKey = std::tuple<const Sprite*, int, int>;

  const Mesh* MeshFor(const Sprite& sprite, Vector2 size);
  const SpriteTexture* TextureFor(const Sprite& sprite, const Mesh& mesh, Vector2 size);
  SDL_Texture* Rasterise(const Mesh& mesh, Vector2 size, int width, int height);
  void DrawMeshGeometry(const Mesh& mesh, Vector2 centre, Vector2 size, float rotation, Color tint);
  SDL_Texture* TextureFor(const std::shared_ptr<const PixelImage>& image);
  void DrawPixelSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint);
  void DrawPiece(std::string_view text, float fontSize, bool bold, Color color, Vector2 lineBottomLeft,
                 float lineHeight);
  void DrawTextureCentred(SDL_Texture* texture, int w, int h, Vector2 centre, float rotation, Color tint);
  void ApplyClip();
  void Evict();
  float FlipY(float y) const { return static_cast<float>(height_) - y; }

  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  SdlTextCache texts_;
  SpriteTessellator tessellator_;
  TextLayout layout_;
  SpriteMode spriteMode_;
  std::map<MeshKey, Mesh> meshes_;
  std::map<MeshKey, SpriteTexture> spriteTextures_;
  std::vector<uint8_t> readback_;
  std::map<const PixelImage*, PixelTexture> pixelTextures_;
  std::vector<SDL_Vertex> sdlVertices_;
  std::vector<int> sdlIndices_;
  std::vector<ClipBox> clips_;
  int width_ = 0, height_ = 0;
  bool clippedOut_ = false;  // the current clip rectangle is empty
  int64_t frame_ = 0;
};
