#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

// The Renderer on SDL's accelerated renderer (the GPU). Triangles and vector sprites go
// through SDL_RenderGeometry (sprites tessellated once per size class), texts through SDL_ttf
// textures. A mesh's vertex colours are converted once per content, so a map frame only
// places its vertices. The engine's y-up pixels become SDL's y-down ones here and nowhere
// else.
class SdlRenderer : public Renderer {
 public:
  // `renderer` must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(int width, int height, float pixelScale, Color clear) override;
  void DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) override;
  void DrawMesh(const MeshDraw& mesh) override;
  void DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) override;
  void DrawText(std::span<const TextRun> runs, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view text, float fontSize, bool bold) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  void EndFrame() override;

  SDL_Renderer* sdl() const { return renderer_; }
  // Cached vector sprite drawings (one per sprite and drawn size class), for tests.
  size_t cachedSpriteMeshes() const { return meshes_.size(); }
  SdlTextCache& textCache() { return texts_; }

 private:
  struct ClipBox {
    int x0, y0, x1, y1;  // SDL pixels, y down, half-open
  };
  struct PixelTexture {
    std::shared_ptr<const PixelImage> image;  // keeps the address from being reused
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
  };
  // A mesh's colours as SDL wants them, and whether all are opaque.
  struct MeshColours {
    std::vector<SDL_Color> colours;
    bool opaque = true;
    int64_t lastUsed = 0;
  };

  void Submit(bool opaque, size_t vertexCount, std::span<const uint32_t> indices);
  void DrawMeshGeometry(const SpriteMeshCache::Mesh& mesh, Vector2 centre, Vector2 size, float rotation,
                        Color tint);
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
  SpriteMeshCache meshes_;
  TextLayout layout_;
  std::vector<uint8_t> readback_;
  std::map<const PixelImage*, PixelTexture> pixelTextures_;
  std::map<uint64_t, MeshColours> meshColours_;
  std::vector<SDL_Vertex> sdlVertices_;
  std::vector<int> sdlIndices_;
  std::vector<ClipBox> clips_;
  int width_ = 0, height_ = 0;
  bool clippedOut_ = false;  // the current clip rectangle is empty
  int64_t frame_ = 0;
};
