#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace {
constexpr float kDegToRad = 3.14159265f / 180;
// The map picture may be shown scaled by up to this factor either way while it moves.
constexpr float kMaxLayerScale = 1.5f;
constexpr int64_t kKeepTextFrames = 300;
constexpr size_t kTextSoftLimit = 1024;

int Round(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void SoftwareRenderer::BeginFrame(int width, int height, float /*pixelScale*/, Color clear) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const Target target = lend_ && width_ > 0 && height_ > 0 ? lend_(width_, height_) : Target{};
  drewIntoTarget_ = target.pixels != nullptr;
  if (drewIntoTarget_) {
    picture_ = RasterImage();
    canvas_ = PixelCanvas(target.pixels, width_, height_, target.pitchPixels);
  } else {
    if (picture_.width != width_ || picture_.height != height_) picture_.Allocate(width_, height_);
    canvas_ = PixelCanvas(picture_);
  }
  clips_.clear();
  ApplyClip();
  clearPixel_ = PremultipliedPixel(clear.WithAlpha(1));
  clearOwed_ = true;
  collecting_ = true;
  pending_.clear();
}

void SoftwareRenderer::Settle() {
  if (collecting_) FlushLayer();
  if (clearOwed_) {
    canvas_.Fill(clearPixel_);
    clearOwed_ = false;
  }
}

bool SoftwareRenderer::SameKeys(const std::vector<LayerKey>& a, const std::vector<LayerKey>& b, size_t n,
                                bool loose) {
  if (a.size() < n || b.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!a[i].Same(b[i], loose)) return false;
  }
  return true;
}

bool SoftwareRenderer::LayerMatches() const {
  return layerValid_ && layerKey_.size() == cached_ &&
         SameKeys(layerKey_, pendingKey_, cached_, looseKeys_) && layerClear_ == clearPixel_ &&
         layerFrameWidth_ == width_ && layerFrameHeight_ == height_;
}

void SoftwareRenderer::FlushLayer() {
  collecting_ = false;
  if (pending_.empty()) {
    layerApproximate_ = false;
    return;
  }
  pendingKey_.clear();
  for (const MeshDraw& part : pending_)
    pendingKey_.push_back({part.content, part.vertices.size(), part.viewFollower});
  const MeshTransform t = pendingTransform_;
  // While the view moves, a line whose width follows the zoom is shown as the picture has
  // it (scaled with the rest); at rest everything is compared as it is.
  looseKeys_ = layerValid_ && !(t == lastTransform_);
  // The picture holds the meshes that stayed the same since the last frame, from the first
  // on; the ones after a changing one are filled over it each frame until they rest too.
  cached_ = pendingKey_.size();
  if (!lastFrameKey_.empty()) {
    cached_ = 0;
    while (cached_ < pendingKey_.size() && cached_ < lastFrameKey_.size() &&
           pendingKey_[cached_].Same(lastFrameKey_[cached_], looseKeys_))
      ++cached_;
    if (cached_ == 0) cached_ = pendingKey_.size();  // all new: another map
  }
  lastFrameKey_ = pendingKey_;
  const bool resting = t == lastTransform_;
  bool drawn = false;
  if (LayerMatches() && layerExact_ && t == layerTransform_ &&
      SameKeys(layerKey_, pendingKey_, cached_, false)) {
    BlitLayerExact();
    drawn = true;
  } else if (LayerMatches() && !(layerApproximate_ && resting)) {
    drawn = ShowLayerMoved(ToCanvas(t));
  }
  if (!drawn) {
    // While it moves, with its margins, so that the next frames can show it shifted; at
    // rest, the screen alone.
    RenderLayer(t, layerValid_ && !resting);
    BlitLayerExact();
  }
  for (size_t i = cached_; i < pending_.size(); ++i) {
    if (!pending_[i].onScreen) continue;
    ++directMeshes_;
    FillMeshDirect(pending_[i].vertices, pending_[i].indices, t);
  }
  lastTransform_ = t;
  clearOwed_ = false;  // the layer covers the whole frame
  pending_.clear();
}

// Moving: the picture made for the old transform, scaled and shifted to the new one, as long
// as it covers the screen and is not scaled too far; panned past its margin it moves along by
// whole pixels and only what comes in is drawn. At rest again (the same transform twice) it
// is drawn anew.
bool SoftwareRenderer::ShowLayerMoved(const MeshTransform& to) {
  const float k = to.scale.x / layerCanvas_.scale.x, ky = to.scale.y / layerCanvas_.scale.y;
  if (!std::isfinite(k) || std::fabs(k - ky) > 1e-4f * std::fabs(k) || k > kMaxLayerScale ||
      k < 1 / kMaxLayerScale)
    return false;
  if (!layerWhole_) RenderMargins();  // the first frame of a move from rest
  if (BlitLayerMoved(to)) return true;
  return to.scale == layerCanvas_.scale && ScrollLayer(to) && BlitLayerMoved(to);
}

bool SoftwareRenderer::BlitLayerMoved(const MeshTransform& to) {
  const MeshTransform& from = layerCanvas_;
  const float k = to.scale.x / from.scale.x;
  const IntRect b = LayerBounds();
  auto mapX = [&](int x) { return Round((static_cast<float>(x) - from.offset.x) * k + to.offset.x); };
  auto mapY = [&](int y) { return Round((static_cast<float>(y) - from.offset.y) * k + to.offset.y); };
  const IntRect dst{mapX(b.x0), mapY(b.y0), mapX(b.x1), mapY(b.y1)};
  if (dst.x0 > 0 || dst.y0 > 0 || dst.x1 < width_ || dst.y1 < height_) return false;
  canvas_.Blit(layer_, {0, 0, layer_.width, layer_.height}, dst, Color::white(), false, false, true);
  layerApproximate_ = true;
  return true;
}

bool SoftwareRenderer::ScrollLayer(const MeshTransform& to) {
  const IntRect b = LayerBounds();
  // Along an axis where the screen ran past the margin the picture moves on by a margin more
  // than it has to, so that the screen starts again at the far side of its margins: it can
  // go twice the margin before the next time.
  auto shift = [](float moved, int margin) {
    if (std::fabs(moved) <= static_cast<float>(margin)) return 0;
    return Round(moved + std::copysign(static_cast<float>(margin), moved));
  };
  const int sx = shift(to.offset.x - layerCanvas_.offset.x, layerMarginX_);
  const int sy = shift(to.offset.y - layerCanvas_.offset.y, layerMarginY_);
  if ((sx == 0 && sy == 0) || std::abs(sx) >= b.width() || std::abs(sy) >= b.height()) return false;
  ++layerScrolls_;
  // Pixel (x, y) of the picture becomes (x + sx, y + sy): rows in the order that reads each
  // before it is overwritten.
  const int w = layer_.width, n = w - std::abs(sx);
  const int dstX = std::max(0, sx), srcX = std::max(0, -sx);
  auto moveRow = [&](int y) {
    uint32_t* pixels = layer_.pixels.data();
    uint32_t* to = pixels + static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(dstX);
    const uint32_t* from =
        pixels + static_cast<size_t>(y - sy) * static_cast<size_t>(w) + static_cast<size_t>(srcX);
    if (sy != 0) {
      CopyPixels(to, from, n);
    } else {
      std::memmove(to, from, static_cast<size_t>(n) * sizeof(uint32_t));
    }
  };
  if (sy > 0) {
    for (int y = layer_.height - 1; y >= sy; --y) moveRow(y);
  } else {
    for (int y = 0; y < layer_.height + sy; ++y) moveRow(y);
  }
  layerCanvas_.offset.x += static_cast<float>(sx);
  layerCanvas_.offset.y += static_cast<float>(sy);
  layerExact_ = false;
  // What came in: a band of columns, and a band of rows beside it.
  const IntRect columns =
      sx > 0 ? IntRect{b.x0, b.y0, b.x0 + sx, b.y1} : IntRect{b.x1 + sx, b.y0, b.x1, b.y1};
  const int restX0 = sx > 0 ? b.x0 + sx : b.x0, restX1 = sx > 0 ? b.x1 : b.x1 + sx;
  const IntRect rows =
      sy > 0 ? IntRect{restX0, b.y0, restX1, b.y0 + sy} : IntRect{restX0, b.y1 + sy, restX1, b.y1};
  RenderRegion(columns);
  RenderRegion(rows);
  return true;
}

void SoftwareRenderer::BlitLayerExact() {
  const int mx = layerMarginX_, my = layerMarginY_;
  canvas_.Blit(layer_, {mx, my, mx + width_, my + height_}, {0, 0, width_, height_}, Color::white(), false,
               false, true);
  layerApproximate_ = false;
}

IntRect SoftwareRenderer::LayerBounds() const {
  return {-layerMarginX_, -layerMarginY_, width_ + layerMarginX_, height_ + layerMarginY_};
}

void SoftwareRenderer::RenderRegion(const IntRect& region) {
  if (region.empty()) return;
  PixelCanvas canvas(layer_, layerMarginX_, layerMarginY_);
  canvas.SetClip(region);
  canvas.Fill(clearPixel_);
  for (size_t i = 0; i < cached_; ++i) {
    const MeshDraw& part = pending_[i];
    if (!Beside(part, layerCanvas_, canvas.clip()))
      canvas.FillTriangles(part.vertices, part.indices, layerCanvas_);
  }
}

void SoftwareRenderer::RenderMargins() {
  const IntRect b = LayerBounds();
  RenderRegion({b.x0, b.y0, b.x1, 0});
  RenderRegion({b.x0, height_, b.x1, b.y1});
  RenderRegion({b.x0, 0, 0, height_});
  RenderRegion({width_, 0, b.x1, height_});
  layerWhole_ = true;
}

void SoftwareRenderer::RenderLayer(const MeshTransform& transform, bool whole) {
  ++layerRenders_;
  // One picture a sixteenth of the screen's shorter side larger on every side, kept at that
  // size: drawn at rest only where the screen is, its margins when a move begins.
  layerMarginX_ = layerMarginY_ = std::min(width_, height_) / 16;
  const int w = width_ + 2 * layerMarginX_, h = height_ + 2 * layerMarginY_;
  if (layer_.width != w || layer_.height != h) {
    layer_ = RasterImage();  // the old one goes first: never two held at once
    layer_.Allocate(w, h);
  }
  layerCanvas_ = ToCanvas(transform);
  RenderRegion(whole ? LayerBounds() : IntRect{0, 0, width_, height_});
  layerWhole_ = whole;
  layerKey_.assign(pendingKey_.begin(), pendingKey_.begin() + static_cast<std::ptrdiff_t>(cached_));
  layerClear_ = clearPixel_;
  layerFrameWidth_ = width_;
  layerFrameHeight_ = height_;
  layerTransform_ = transform;
  layerExact_ = true;
  layerValid_ = true;
}

bool SoftwareRenderer::Beside(const MeshDraw& mesh, const MeshTransform& toPixels, const IntRect& region) {
  if (!mesh.Boxed()) return false;
  const Vector2 a = toPixels.Apply(mesh.lo), b = toPixels.Apply(mesh.hi);
  // A pixel is covered when its centre is inside: a box short of the region's first centre
  // or past its last one covers none of it.
  return std::max(a.x, b.x) < static_cast<float>(region.x0) + 0.5f ||
         std::min(a.x, b.x) > static_cast<float>(region.x1) - 0.5f ||
         std::max(a.y, b.y) < static_cast<float>(region.y0) + 0.5f ||
         std::min(a.y, b.y) > static_cast<float>(region.y1) - 0.5f;
}

void SoftwareRenderer::FillMeshDirect(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices,
                                      const MeshTransform& t) {
  if (clippedOut_) return;
  canvas_.FillTriangles(vertices, indices, ToCanvas(t));
}

void SoftwareRenderer::DrawMesh(const MeshDraw& mesh) {
  if (collecting_ && mesh.content != 0 && (pending_.empty() || mesh.transform == pendingTransform_)) {
    pending_.push_back(mesh);
    pendingTransform_ = mesh.transform;
    return;
  }
  if (!mesh.onScreen) return;
  Settle();
  ++directMeshes_;
  FillMeshDirect(mesh.vertices, mesh.indices, mesh.transform);
}

void SoftwareRenderer::DrawTriangles(std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
  Settle();
  FillMeshDirect(vertices, indices, MeshTransform{});
}

const RasterImage* SoftwareRenderer::PixelImageFor(const std::shared_ptr<const PixelImage>& image) {
  auto it = pixelImages_.find(image.get());
  if (it == pixelImages_.end()) {
    RasterImage raster;
    const size_t needed = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4;
    if (image->rgba.size() >= needed) {
      raster.Resize(image->width, image->height);
      for (size_t i = 0; i < raster.pixels.size(); ++i) {
        const uint8_t* p = &image->rgba[i * 4];
        raster.pixels[i] = PremultipliedPixel({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
      }
    } else {
      Log::Warning(
          "SoftwareRenderer: a sprite's pixel image holds fewer bytes than its size needs; it is not drawn");
    }
    it = pixelImages_.emplace(image.get(), std::make_pair(image, std::move(raster))).first;
  }
  return it->second.second.width > 0 ? &it->second.second : nullptr;
}

void SoftwareRenderer::DrawImageCentred(const CoverageImage& image, Vector2 centre, float rotation,
                                        Color tint) {
  const Vector2 at{centre.x, FlipY(centre.y)};
  if (rotation == 0) {
    const int x0 = Round(at.x - static_cast<float>(image.width) * 0.5f);
    const int y0 = Round(at.y - static_cast<float>(image.height) * 0.5f);
    canvas_.Blit(image, x0, y0, tint);
  } else {
    canvas_.BlitTurned(image, at, {static_cast<float>(image.width), static_cast<float>(image.height)},
                       rotation, tint);
  }
}

void SoftwareRenderer::DrawRaster(const SpriteRasterCache::Raster& raster, Vector2 centre, Vector2 size,
                                  Color tint) {
  const int x0 = Round(centre.x - static_cast<float>(raster.width) * 0.5f);
  const int y0 = Round(FlipY(centre.y) - static_cast<float>(raster.height) * 0.5f);
  const bool flipX = size.x < 0, flipY = size.y < 0;
  std::array<SpriteRasterCache::Raster::Piece, 9> pieces;
  const int n = raster.Pieces(pieces);
  for (int i = 0; i < n; ++i) {
    IntRect d = pieces[static_cast<size_t>(i)].dst;
    if (flipX) d = {raster.width - d.x1, d.y0, raster.width - d.x0, d.y1};
    if (flipY) d = {d.x0, raster.height - d.y1, d.x1, raster.height - d.y0};
    canvas_.Blit(raster.image, pieces[static_cast<size_t>(i)].src,
                 {x0 + d.x0, y0 + d.y0, x0 + d.x1, y0 + d.y1}, tint, flipX, flipY);
  }
}

bool SoftwareRenderer::RasterOffCanvas(const Sprite& sprite, Vector2 centre, Vector2 size,
                                       float rotation) const {
  // Only an upright picture stays inside its box (DrawRaster's); a label's text may not.
  if (rotation != 0) return false;
  for (const SpriteShape& shape : sprite.shapes) {
    if (shape.kind == SpriteShape::Kind::Label) return false;
  }
  const int w = SpriteRasterCache::PixelsFor(size.x), h = SpriteRasterCache::PixelsFor(size.y);
  if (w > SpriteRasterCache::kMaxSide || h > SpriteRasterCache::kMaxSide) return false;
  const int x0 = Round(centre.x - static_cast<float>(w) * 0.5f);
  const int y0 = Round(FlipY(centre.y) - static_cast<float>(h) * 0.5f);
  return IntRect{x0, y0, x0 + w, y0 + h}.Intersect(canvas_.clip()).empty();
}

void SoftwareRenderer::DrawSpriteTriangles(const SpriteMeshCache::Mesh& mesh, Vector2 centre, Vector2 size,
                                           float rotation, Color tint) {
  const float fx = size.x / mesh.size.x, fy = size.y / mesh.size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  scratch_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector2 p{mesh.vertices[i].position.x * fx, mesh.vertices[i].position.y * fy};
    scratch_[i] = {{centre.x + p.x * cosR - p.y * sinR, centre.y + p.x * sinR + p.y * cosR},
                   mesh.vertices[i].color * tint};
  }
  FillMeshDirect(scratch_, mesh.indices, MeshTransform{});
}

void SoftwareRenderer::DrawSprite(const Sprite& sprite, Vector2 centre, Vector2 size, float rotation,
                                  Color tint) {
  Settle();
  if (clippedOut_ || tint.a <= 0) return;
  if (sprite.pixels && sprite.pixels->width > 0 && sprite.pixels->height > 0) {
    const RasterImage* image = PixelImageFor(sprite.pixels);
    if (!image || size.x == 0 || size.y == 0) return;
    const Vector2 at{centre.x, FlipY(centre.y)};
    if (rotation == 0) {
      const float w = std::fabs(size.x), h = std::fabs(size.y);
      const IntRect dst{Round(at.x - w * 0.5f), Round(at.y - h * 0.5f), Round(at.x + w * 0.5f),
                        Round(at.y + h * 0.5f)};
      canvas_.Blit(*image, {0, 0, image->width, image->height}, dst, tint, size.x < 0, size.y < 0);
    } else {
      canvas_.BlitTurned(*image, at, size, rotation, tint);
    }
    return;
  }
  if (RasterOffCanvas(sprite, centre, size, rotation)) return;
  const SpriteMeshCache::Mesh* mesh = meshes_.Get(sprite, size);
  if (!mesh) return;
  if (!mesh->vertices.empty()) {
    const SpriteRasterCache::Raster* raster =
        rotation == 0 ? rasters_.Get(sprite, size, mesh->triangles()) : nullptr;
    if (raster) {
      DrawRaster(*raster, centre, size, tint);
    } else {
      DrawSpriteTriangles(*mesh, centre, size, rotation, tint);
    }
  }
  const float fx = size.x / mesh->size.x, fy = size.y / mesh->size.y;
  const float cosR = std::cos(rotation * kDegToRad), sinR = std::sin(rotation * kDegToRad);
  const float textScale = std::min(std::fabs(fx), std::fabs(fy));
  for (const SpriteMeshCache::Label& label : mesh->labels) {
    const Vector2 p{label.centre.x * fx, label.centre.y * fy};
    const Vector2 at{centre.x + p.x * cosR - p.y * sinR, centre.y + p.x * sinR + p.y * cosR};
    if (const CoverageImage* image =
            TextImageFor(label.text, text_.PixelSize(label.fontSize * textScale), label.bold))
      DrawImageCentred(*image, at, rotation + label.rotation, label.color * tint);
  }
}

const CoverageImage* SoftwareRenderer::TextImageFor(std::string_view text, int pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  TextImage& entry = FindOrAddText(texts_, text, pixelSize, bold);
  entry.lastUsed = frame_;
  if (!entry.rendered) {
    // Tried once: a text that cannot be drawn is not tried again every frame.
    entry.rendered = true;
    if (!text_.Render(text, pixelSize, bold, entry.image)) entry.image = CoverageImage();
  }
  return entry.image.width > 0 ? &entry.image : nullptr;
}

void SoftwareRenderer::DrawText(std::span<const TextRun> runs, const TextStyle& style) {
  Settle();
  if (clippedOut_ || runs.empty()) return;
  layout_.Layout(runs, style, *this);
  const int pixelSize = text_.PixelSize(style.fontSize);
  for (const TextLayout::Piece& piece : layout_.pieces()) {
    if (piece.color.a <= 0 || piece.text.empty()) continue;
    const CoverageImage* image = TextImageFor(piece.text, pixelSize, piece.bold);
    if (!image) continue;
    // Glyphs sit in the middle of their line box (which lineSpacing may have stretched).
    const float top = piece.position.y + (layout_.lineHeight() + static_cast<float>(image->height)) * 0.5f;
    const int x0 = static_cast<int>(std::round(piece.position.x)),
              y0 = static_cast<int>(std::round(FlipY(top)));
    canvas_.Blit(*image, x0, y0, piece.color);
  }
}

Vector2 SoftwareRenderer::MeasureText(std::string_view text, float fontSize, bool bold) {
  int w = 0, h = 0;
  if (!text_.Measure(text, text_.PixelSize(fontSize), bold, w, h)) {
    // Without a font, a rough guess keeps layouts sane.
    return {static_cast<float>(text.size()) * fontSize * 0.55f, fontSize * 1.2f};
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SoftwareRenderer::PushClip(const Rect& rect) {
  Settle();
  IntRect box{Round(rect.x), Round(FlipY(rect.yMax())), Round(rect.xMax()), Round(FlipY(rect.y))};
  const IntRect outer = clips_.empty() ? IntRect{0, 0, width_, height_} : clips_.back();
  clips_.push_back(box.Intersect(outer));
  ApplyClip();
}

void SoftwareRenderer::PopClip() {
  if (clips_.empty()) {
    Log::Warning("SoftwareRenderer: PopClip without a PushClip; ignored");
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void SoftwareRenderer::ApplyClip() {
  const IntRect clip = clips_.empty() ? IntRect{0, 0, width_, height_} : clips_.back();
  clippedOut_ = clip.empty();
  canvas_.SetClip(clip);
}

void SoftwareRenderer::EndFrame() {
  Settle();
  if (!clips_.empty()) {
    Log::Warning("SoftwareRenderer: a frame ended with clip rectangles still pushed");
    clips_.clear();
    ApplyClip();
  }
  meshes_.EndFrame();
  rasters_.EndFrame();
  ++frame_;
  if (texts_.size() >= kTextSoftLimit || frame_ % 60 == 0) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      const bool old = frame_ - it->second.lastUsed > kKeepTextFrames;
      const bool crowded = texts_.size() > kTextSoftLimit && it->second.lastUsed < frame_ - 1;
      it = old || crowded ? texts_.erase(it) : std::next(it);
    }
  }
  if (frame_ % 120 == 0) {
    std::erase_if(pixelImages_, [&](const auto& kv) { return kv.second.first.use_count() == 1; });
  }
}
