#include "engine/render/SpriteRasterCache.h"

#include <algorithm>
#include <cmath>

namespace {
// A scale animation makes a new size every frame: this many pictures of one sprite within
// kChurnFrames and the sprite is drawn from its triangles until it rests.
constexpr int kChurnLimit = 6;
constexpr int64_t kChurnFrames = 30;
// Slicing pays once the middle is this many pixels.
constexpr int kMinStretch = 4;

// The columns (or rows) whose pixel centres lie strictly between the nearest positions on
// either side of the middle: no vertex there, so they all look the same. Gives the first of
// them and how many more follow; false when there are too few.
bool MiddleBand(const std::vector<float>& positions, float middle, int& first, int& extra) {
  float lo = -1e30f, hi = 1e30f;
  for (float p : positions) {
    if (p <= middle) lo = std::max(lo, p);
    if (p >= middle) hi = std::min(hi, p);
  }
  if (!(lo < hi) || lo < -1e29f || hi > 1e29f) return false;
  first = static_cast<int>(std::floor(lo - 0.5f)) + 1;
  const int last = static_cast<int>(std::ceil(hi - 0.5f)) - 1;
  extra = last - first;
  return extra >= kMinStretch;
}
}  // namespace

int SpriteRasterCache::Raster::Pieces(std::array<Piece, 9>& out) const {
  // Compact and full ranges along one axis: before the slice, the slice, after it.
  struct Span {
    int s0, s1, d0, d1;
  };
  auto spans = [](int slice, int stretch, int compact, std::array<Span, 3>& s) {
    if (slice < 0) {
      s[0] = {0, compact, 0, compact};
      return 1;
    }
    s[0] = {0, slice, 0, slice};
    s[1] = {slice, slice + 1, slice, slice + 1 + stretch};
    s[2] = {slice + 1, compact, slice + 1 + stretch, compact + stretch};
    return 3;
  };
  std::array<Span, 3> xs{}, ys{};
  const int nx = spans(sliceX, stretchX, image.width, xs), ny = spans(sliceY, stretchY, image.height, ys);
  int n = 0;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const Span& x = xs[static_cast<size_t>(i)];
      const Span& y = ys[static_cast<size_t>(j)];
      if (x.s1 <= x.s0 || y.s1 <= y.s0) continue;
      out[static_cast<size_t>(n++)] = {{x.s0, y.s0, x.s1, y.s1}, {x.d0, y.d0, x.d1, y.d1}};
    }
  }
  return n;
}

const SpriteRasterCache::Raster* SpriteRasterCache::Get(const Sprite& sprite, Vector2 size,
                                                        const SpriteTriangles& triangles) {
  const int width = PixelsFor(size.x), height = PixelsFor(size.y);
  if (width > kMaxSide || height > kMaxSide || triangles.size.x <= 0 || triangles.size.y <= 0) return nullptr;
  const Key key{&sprite, width, height};
  auto it = rasters_.find(key);
  if (it != rasters_.end() && !it->second.fingerprint.Matches(sprite)) {
    rasters_.erase(it);
    it = rasters_.end();
  }
  if (it == rasters_.end()) {
    Churn& churn = churn_[&sprite];
    if (frame_ - churn.since > kChurnFrames) churn = {frame_, 0};
    if (churn.count >= kChurnLimit) return nullptr;
    ++churn.count;
    Entry entry;
    entry.fingerprint = SpriteFingerprint::Of(sprite);
    it = rasters_.emplace(key, std::move(entry)).first;
    Make(it->second.raster, sprite, size, triangles);
  }
  it->second.raster.lastUsed = frame_;
  return &it->second.raster;
}

void SpriteRasterCache::Make(Raster& raster, const Sprite& sprite, Vector2 size,
                             const SpriteTriangles& triangles) {
  ++made_;
  raster.width = PixelsFor(size.x);
  raster.height = PixelsFor(size.y);
  const float cx = static_cast<float>(raster.width) * 0.5f, cy = static_cast<float>(raster.height) * 0.5f;
  const float fx = std::fabs(size.x) / triangles.size.x, fy = std::fabs(size.y) / triangles.size.y;
  placed_.resize(triangles.vertices.size());
  for (size_t i = 0; i < placed_.size(); ++i) {
    const Vertex2D& v = triangles.vertices[i];
    placed_[i] = {{cx + v.position.x * fx, cy - v.position.y * fy}, v.color};
  }
  raster.sliceX = raster.sliceY = -1;
  raster.stretchX = raster.stretchY = 0;
  if (sprite.sliced) {
    xs_.clear();
    ys_.clear();
    for (const Vertex2D& v : placed_) {
      xs_.push_back(v.position.x);
      ys_.push_back(v.position.y);
    }
    int first = 0, extra = 0;
    if (MiddleBand(xs_, cx, first, extra)) {
      raster.sliceX = first;
      raster.stretchX = extra;
      for (Vertex2D& v : placed_) {
        if (v.position.x > cx) v.position.x -= static_cast<float>(extra);
      }
    }
    if (MiddleBand(ys_, cy, first, extra)) {
      raster.sliceY = first;
      raster.stretchY = extra;
      for (Vertex2D& v : placed_) {
        if (v.position.y > cy) v.position.y -= static_cast<float>(extra);
      }
    }
  }
  raster.image.Resize(raster.width - raster.stretchX, raster.height - raster.stretchY);
  PixelCanvas canvas(raster.image);
  canvas.FillTriangles(placed_, triangles.indices, MeshTransform{});
}

void SpriteRasterCache::EndFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  std::erase_if(rasters_, [&](const auto& kv) { return frame_ - kv.second.raster.lastUsed > kKeepFrames; });
  std::erase_if(churn_, [&](const auto& kv) { return frame_ - kv.second.since > kChurnFrames; });
}
