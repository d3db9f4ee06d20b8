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
// Sprite meshes and pixel textures unused this many frames are dropped.
constexpr int64_t kKeepFrames = 600;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlFonts& fonts, SpriteMode mode)
    : renderer_(renderer), fonts_(fonts), texts_(renderer, fonts), spriteMode_(mode) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (spriteMode_ == SpriteMode::Auto) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    spriteMode_ = software && SDL_RenderTargetSupported(renderer_) ? SpriteMode::Texture : SpriteMode::Geometry;
  }
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, entry] : pixelTextures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  for (auto& [key, entry] : spriteTextures_) {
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

void SdlRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  if (clippedOut_ || vertices.empty()) return;
  sdlVertices_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    sdlVertices_[i].position = {vertices[i].position.x, FlipY(vertices[i].position.y)};
    sdlVertices_[i].color = ToSdl(vertices[i].color);
    sdlVertices_[i].tex_coord = {0, 0};
  }
  bool opaque = true;
  for (const SDL_Vertex& v : sdlVertices_) opaque = opaque && v.color.a == 255;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  sdlIndices_.resize(indices.size());
  for (size_t i = 0; i < indices.size(); ++i) {
    // An index past the vertices would be refused by SDL for the whole call; keep it out.
    sdlIndices_[i] = indices[i] < vertices.size() ? static_cast<int>(indices[i]) : 0;
  }
  SDL_RenderGeometry(renderer_, nullptr, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                     sdlIndices_.empty() ? nullptr : sdlIndices_.data(), static_cast<int>(sdlIndices_.size()));
}

const SdlRenderer::Mesh* SdlRenderer::MeshFor(const Sprite& sprite, Vector2 size) {
  const Vector2 s{std::fabs(size.x), std::fabs(size.y)};
  if (!(s.x > 0 && s.y > 0) || sprite.size.x <= 0 || sprite.size.y <= 0) return nullptr;
  // Meshes scale exactly with a uniform factor (radii follow the shorter side), so one mesh
  // per shape of stretch and power-of-two detail class serves a whole scale animation.
  const float k = std::min(s.x / sprite.size.x, s.y / sprite.size.y);
  const float detail = std::exp2(std::ceil(std::log2(std::max(k, 1.0f / 64))));
  const Vector2 canonical = s * (detail / k);
  const MeshKey key{&sprite, static_cast<int>(std::lround(canonical.x)), static_cast<int>(std::lround(canonical.y))};
  auto it = meshes_.find(key);
  if (it == meshes_.end() || !it->second.fingerprint.Matches(sprite)) {
    if (it == meshes_.end()) it = meshes_.emplace(key, Mesh{}).first;
    tessellator_.Tessellate(sprite, {0, 0}, canonical, 0, Color::white());
    Mesh& mesh = it->second;
    mesh.size = canonical;
    mesh.fingerprint.Take(sprite);
    mesh.vertices.assign(tessellator_.vertices().begin(), tessellator_.vertices().end());
    mesh.indices.assign(tessellator_.indices().begin(), tessellator_.indices().end());
    mesh.labels.clear();
    for (const SpriteLabel& l : tessellator_.labels())
      mesh.labels.push_back({std::string(l.text), l.centre, l.fontSize, l.rotation, l.color, l.bold});
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) {
  if (clippedOut_ || tint.a <= 0) return;
  if (sprite.pixels && sprite.pixels->width > 0 && sprite.pixels->height > 0) {
    DrawPixelSprite(sprite, centre, size, rotation, tint);
    return;
  }
  const Mesh* mesh = MeshFor(sprite, size);
  if (!mesh) return;
  if (!mesh->vertices.empty()) {
    const SpriteTexture* texture = spriteMode_ == SpriteMode::Texture ? TextureFor(sprite, *mesh, size) : nullptr;
    if (texture) {
      const SDL_FRect dst{centre.x - static_cast<float>(texture->width) / 2,
                          FlipY(centre.y) - static_cast<float>(texture->height) / 2, static_cast<float>(texture->width),
                          static_cast<float>(texture->height)};
      const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
      const SDL_Color c = ToSdl(tint);
      SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture->texture, c.a);
      SDL_RenderCopyExF(renderer_, texture->texture, nullptr, &dst, -rotation, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    } else {
      DrawMeshGeometry(*mesh, centre, size, rotation, tint);
    }
  }
  const float fx = size.x / mesh->size.x, fy = size.y / mesh->size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  auto place = [&](Vector2 local) {
    const Vector2 p{local.x * fx, local.y * fy};
    return Vector2{centre.x + p.x * cosR - p.y * sinR, centre.y + p.x * sinR + p.y * cosR};
  };
  const float textScale = std::min(std::fabs(fx), std::fabs(fy));
  for (const MeshLabel& label : mesh->labels) {
    const int pixelSize = SdlFonts::ClampSize(label.fontSize * textScale);
    if (const auto* entry = texts_.Get(label.text, pixelSize, label.bold))
      DrawTextureCentred(entry->texture, entry->width, entry->height, place(label.centre), rotation + label.rotation,
                         label.color * tint);
  }
}

void SdlRenderer::DrawMeshGeometry(const Mesh& mesh, Vector2 centre, Vector2 size, float rotation, Color tint) {
  const float fx = size.x / mesh.size.x, fy = size.y / mesh.size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  sdlVertices_.resize(mesh.vertices.size());
  bool opaque = true;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector2 p{mesh.vertices[i].position.x * fx, mesh.vertices[i].position.y * fy};
    sdlVertices_[i].position = {centre.x + p.x * cosR - p.y * sinR, FlipY(centre.y + p.x * sinR + p.y * cosR)};
    sdlVertices_[i].color = ToSdl(mesh.vertices[i].color * tint);
    sdlVertices_[i].tex_coord = {0, 0};
    opaque = opaque && sdlVertices_[i].color.a == 255;
  }
  sdlIndices_.assign(mesh.indices.begin(), mesh.indices.end());
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                     sdlIndices_.empty() ? nullptr : sdlIndices_.data(), static_cast<int>(sdlIndices_.size()));
}

const SdlRenderer::SpriteTexture* SdlRenderer::TextureFor(const Sprite& sprite, const Mesh& mesh, Vector2 size) {
  constexpr int kMaxSide = 4096;
  // A pixel of margin keeps shapes that touch the sprite's edge whole after rounding.
  const int width = static_cast<int>(std::ceil(std::fabs(size.x))) + 2;
  const int height = static_cast<int>(std::ceil(std::fabs(size.y))) + 2;
  if (width > kMaxSide || height > kMaxSide) return nullptr;
  const MeshKey key{&sprite, width, height};
  auto it = spriteTextures_.find(key);
  if (it != spriteTextures_.end() && !it->second.fingerprint.Matches(sprite)) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    spriteTextures_.erase(it);
    it = spriteTextures_.end();
  }
  if (it == spriteTextures_.end()) {
    SpriteTexture entry;
    entry.texture = Rasterise(mesh, {std::fabs(size.x), std::fabs(size.y)}, width, height);
    if (!entry.texture) {
      spriteMode_ = SpriteMode::Geometry;  // this renderer cannot: draw triangles from now on
      return nullptr;
    }
    entry.width = width;
    entry.height = height;
    entry.fingerprint.Take(sprite);
    it = spriteTextures_.emplace(key, std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

SDL_Texture* SdlRenderer::Rasterise(const Mesh& mesh, Vector2 size, int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  const float fx = size.x / mesh.size.x, fy = size.y / mesh.size.y;
  const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;
  sdlVertices_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    sdlVertices_[i].position = {cx + mesh.vertices[i].position.x * fx, cy - mesh.vertices[i].position.y * fy};
    sdlVertices_[i].color = ToSdl(mesh.vertices[i].color);
    sdlVertices_[i].tex_coord = {0, 0};
  }
  sdlIndices_.assign(mesh.indices.begin(), mesh.indices.end());
  // Blending onto a transparent target leaves premultiplied colour; it is undone below.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                     sdlIndices_.empty() ? nullptr : sdlIndices_.data(), static_cast<int>(sdlIndices_.size()));
  readback_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, kTextureFormat, readback_.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_DestroyTexture(target);
  ApplyClip();
  if (!read) return nullptr;

  for (size_t i = 0; i < readback_.size(); i += 4) {
    uint32_t p;
    std::memcpy(&p, &readback_[i], 4);
    const uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    auto undo = [a](uint32_t c) { return std::min(255u, (c * 255u + a / 2) / a); };
    p = (a << 24) | (undo((p >> 16) & 0xFF) << 16) | (undo((p >> 8) & 0xFF) << 8) | undo(p & 0xFF);
    std::memcpy(&readback_[i], &p, 4);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, readback_.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const PixelImage>& image) {
  auto it = pixelTextures_.find(image.get());
  if (it == pixelTextures_.end()) {
    PixelTexture entry;
    entry.image = image;
    const size_t needed = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (image->rgba.size() >= needed) {
      entry.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
      readback_.resize(needed);
      if (entry.texture && SDL_ConvertPixels(image->width, image->height, SDL_PIXELFORMAT_RGBA32, image->rgba.data(),
                                             image->width * 4, kTextureFormat, readback_.data(), image->width * 4) == 0) {
        SDL_UpdateTexture(entry.texture, nullptr, readback_.data(), image->width * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
    } else {
      Log::Warning("SdlRenderer: a sprite's pixel image holds fewer bytes than its size needs; it is not drawn");
    }
    it = pixelTextures_.emplace(image.get(), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void SdlRenderer::DrawPixelSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation, Color tint) {
  SDL_Texture* texture = TextureFor(sprite.pixels);
  if (!texture || size.x == 0 || size.y == 0) return;
  const SDL_FRect dst{centre.x - std::fabs(size.x) / 2, FlipY(centre.y) - std::fabs(size.y) / 2, std::fabs(size.x),
                      std::fabs(size.y)};
  const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // SDL turns clockwise on a y-down surface: the same on screen as counter-clockwise y-up.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawTextureCentred(SDL_Texture* texture, int w, int h, Vector2 centre, float rotation, Color tint) {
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

void SdlRenderer::DrawPiece(std::string_view text, float fontSize, bool bold, Color color, Vector2 lineBottomLeft,
                            float lineHeight) {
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
  ++frame_;
  if (frame_ % 120 == 0) Evict();
}

void SdlRenderer::Evict() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    it = frame_ - it->second.lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
  }
  for (auto it = spriteTextures_.begin(); it != spriteTextures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = spriteTextures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pixelTextures_.erase(it);
    } else {
      ++it;
    }
  }
}
