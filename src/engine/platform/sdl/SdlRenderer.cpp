#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace {

constexpr float kDegToRad = 3.14159265f / 180;
// The format of SDL's fast blitters and of SDL_ttf's text surfaces.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Pixel textures and mesh colours unused this many frames are dropped.
constexpr int64_t kKeepFrames = 600;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts), texts_(renderer, fonts) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, entry] : pixelTextures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

void SdlRenderer::BeginFrame(int width, int height, float /*pixelScale: the surface is in pixels already*/,
                             Color clear) {
  width_ = width;
  height_ = height;
  clips_.clear();
  ApplyClip();
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Submit(bool opaque, size_t vertexCount, std::span<const uint32_t> indices) {
  sdlIndices_.resize(indices.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    // An index past the vertices would be refused by SDL for the whole call; keep it out.
    sdlIndices_[i] = indices[i] < vertexCount ? static_cast<int>(indices[i]) : 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, sdlVertices_.data(), static_cast<int>(vertexCount),
                     sdlIndices_.empty() ? nullptr : sdlIndices_.data(),
                     static_cast<int>(sdlIndices_.size()));
}

void SdlRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  if (clippedOut_ || vertices.empty()) return;
  sdlVertices_.resize(vertices.size());
  bool opaque = true;
  for (size_t i = 0; i < vertices.size(); ++i) {
    sdlVertices_[i].position = {vertices[i].position.x, FlipY(vertices[i].position.y)};
    sdlVertices_[i].color = ToSdl(vertices[i].color);
    sdlVertices_[i].tex_coord = {0, 0};
    opaque = opaque && sdlVertices_[i].color.a == 255;
  }
  Submit(opaque, vertices.size(), indices);
}

void SdlRenderer::DrawMesh(const MeshDraw& mesh) {
  if (!mesh.onScreen) return;
  if (mesh.content == 0) {
    Renderer::DrawMesh(mesh);
    return;
  }
  if (clippedOut_ || mesh.vertices.empty()) return;
  MeshColours& colours = meshColours_[mesh.content];
  if (colours.colours.size() != mesh.vertices.size()) {
    colours.colours.resize(mesh.vertices.size());
    colours.opaque = true;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      colours.colours[i] = ToSdl(mesh.vertices[i].color);
      colours.opaque = colours.opaque && colours.colours[i].a == 255;
    }
  }
  colours.lastUsed = frame_;
  sdlVertices_.resize(mesh.vertices.size());
  const MeshTransform& t = mesh.transform;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector2 p = t.Apply(mesh.vertices[i].position);
    sdlVertices_[i].position = {p.x, FlipY(p.y)};
    sdlVertices_[i].color = colours.colours[i];
    sdlVertices_[i].tex_coord = {0, 0};
  }
  Submit(colours.opaque, mesh.vertices.size(), mesh.indices);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) {
  if (clippedOut_ || tint.a <= 0) return;
  if (sprite.pixels && sprite.pixels->width > 0 && sprite.pixels->height > 0) {
    DrawPixelSprite(sprite, centre, size, rotation, tint);
    return;
  }
  const SpriteMeshCache::Mesh* mesh = meshes_.Get(sprite, size);
  if (!mesh) return;
  if (!mesh->vertices.empty()) DrawMeshGeometry(*mesh, centre, size, rotation, tint);
  const float fx = size.x / mesh->size.x, fy = size.y / mesh->size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  auto place = [&](Vector2 local) {
    const Vector2 p{local.x * fx, local.y * fy};
    return Vector2{centre.x + p.x * cosR - p.y * sinR, centre.y + p.x * sinR + p.y * cosR};
  };
  const float textScale = std::min(std::fabs(fx), std::fabs(fy));
  for (const SpriteMeshCache::Label& label : mesh->labels) {
    const int pixelSize = SdlFonts::ClampSize(label.fontSize * textScale);
    if (const auto* entry = texts_.Get(label.text, pixelSize, label.bold))
      DrawTextureCentred(entry->texture, entry->width, entry->height, place(label.centre),
                         rotation + label.rotation, label.color * tint);
  }
}

void SdlRenderer::DrawMeshGeometry(const SpriteMeshCache::Mesh& mesh, Vector2 centre, Vector2 size,
                                   float rotation, Color tint) {
  const float fx = size.x / mesh.size.x, fy = size.y / mesh.size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  sdlVertices_.resize(mesh.vertices.size());
  bool opaque = true;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector2 p{mesh.vertices[i].position.x * fx, mesh.vertices[i].position.y * fy};
    sdlVertices_[i].position = {centre.x + p.x * cosR - p.y * sinR,
                                FlipY(centre.y + p.x * sinR + p.y * cosR)};
    sdlVertices_[i].color = ToSdl(mesh.vertices[i].color * tint);
    sdlVertices_[i].tex_coord = {0, 0};
    opaque = opaque && sdlVertices_[i].color.a == 255;
  }
  Submit(opaque, mesh.vertices.size(), mesh.indices);
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const PixelImage>& image) {
  auto it = pixelTextures_.find(image.get());
  if (it == pixelTextures_.end()) {
    PixelTexture entry;
    entry.image = image;
    const size_t needed = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (image->rgba.size() >= needed) {
      entry.texture =
          SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
      readback_.resize(needed);
      if (entry.texture &&
          SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_RGBA32, image->rgba.data(),
                            image->width * 4, kTextureFormat, readback_.data(), image->width * 4) == 0) {
        SDL_UpdateTexture(entry.texture, nullptr, readback_.data(), image->width * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
    } else {
      Log::Warning(
          "SdlRenderer: a sprite's pixel image holds fewer bytes than its size needs; it is not drawn");
    }
    it = pixelTextures_.emplace(image.get(), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void SdlRenderer::DrawPixelSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                  Color tint) {
  SDL_Texture* texture = TextureFor(sprite.pixels);
  if (!texture || size.x == 0 || size.y == 0) return;
  const SDL_FRect dst{centre.x - std::fabs(size.x) / 2, FlipY(centre.y) - std::fabs(size.y) / 2,
                      std::fabs(size.x), std::fabs(size.y)};
  const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // SDL turns clockwise on a y-down surface: the same on screen as counter-clockwise y-up.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawTextureCentred(SDL_Texture* texture, int w, int h, Vector2 centre, float rotation,
                                     Color tint) {
  const SDL_FRect dst{centre.x - static_cast<float>(w) / 2, FlipY(centre.y) - static_cast<float>(h) / 2,
                      static_cast<float>(w), static_cast<float>(h)};
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (rotation == 0) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
  }
}

void SdlRenderer::DrawPiece(std::string_view text, float fontSize, bool bold, Color color,
                            Vector2 lineBottomLeft, float lineHeight) {
  if (color.a <= 0 || text.empty()) return;
  const auto* entry = texts_.Get(text, SdlFonts::ClampSize(fontSize), bold);
  if (!entry) return;
  // Glyphs sit in the middle of their line box (which lineSpacing may have stretched).
  const float top = lineBottomLeft.y + (lineHeight + static_cast<float>(entry->height)) * 0.5f;
  const SDL_FRect dst{std::round(lineBottomLeft.x), std::round(FlipY(top)), static_cast<float>(entry->width),
                      static_cast<float>(entry->height)};
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

void SdlRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  if (clippedOut_ || runs.empty()) return;
  layout_.Layout(runs, style, *this);
  for (const TextLayout::Piece& piece : layout_.pieces())
    DrawPiece(piece.text, style.fontSize, piece.bold, piece.color, piece.position, layout_.lineHeight());
}

Vector2 SdlRenderer::MeasureText(std::string_view text, float fontSize, bool bold) {
  const int pixelSize = SdlFonts::ClampSize(fontSize);
  int w = 0, h = 0;
  if (!texts_.Measure(text, pixelSize, bold, w, h)) {
    // Without a font, a rough guess keeps layouts sane.
    return {static_cast<float>(text.size()) * fontSize * 0.55f, fontSize * 1.2f};
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::PushClip(const Rect& rect) {
  ClipBox box{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(FlipY(rect.yMax()))),
              static_cast<int>(std::lround(rect.xMax())), static_cast<int>(std::lround(FlipY(rect.y)))};
  const ClipBox outer = clips_.empty() ? ClipBox{0, 0, width_, height_} : clips_.back();
  box.x0 = std::max(box.x0, outer.x0);
  box.y0 = std::max(box.y0, outer.y0);
  box.x1 = std::min(box.x1, outer.x1);
  box.y1 = std::min(box.y1, outer.y1);
  clips_.push_back(box);
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (clips_.empty()) {
    Log::Warning("SdlRenderer: PopClip without a PushClip; ignored");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  if (clips_.empty()) {
    clippedOut_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const ClipBox& b = clips_.back();
  // Some SDL versions read an empty clip rectangle as "no clipping": skip drawing instead.
  clippedOut_ = b.x1 <= b.x0 || b.y1 <= b.y0;
  if (clippedOut_) return;
  const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::EndFrame() {
  if (!clips_.empty()) {
    Log::Warning("SdlRenderer: a frame ended with clip rectangles still pushed");
    clips_.clear();
    ApplyClip();
  }
  texts_.EndFrame();
  meshes_.EndFrame();
  ++frame_;
  if (frame_ % 120 == 0) Evict();
}

void SdlRenderer::Evict() {
  for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pixelTextures_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(meshColours_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}
