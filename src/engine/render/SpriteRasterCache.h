#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFingerprint.h"

// A vector sprite's triangles around its centre at `size` pixels, y up, untinted (what a
// backend tessellates once per sprite and detail class).
struct SpriteTriangles {
  std::span<const Vertex2D> vertices;
  std::span<const uint32_t> indices;
  Vector2 size;
};

// Vector sprites drawn into pixels once per pixel size, for a renderer that copies pictures:
// a sprite drawn at one size frame after frame costs one copy. A sliced sprite (panels,
// buttons) drawn stretched keeps only its corners and edges and one middle column and row,
// which drawing stretches. A sprite whose size keeps changing (a scale animation) is not
// kept: the caller fills its triangles directly until it rests.
class SpriteRasterCache {
 public:
  // A compact picture and where its parts go in the picture it stands for.
  struct Raster {
    RasterImage image;
    int width = 0, height = 0;       // the picture it stands for
    int sliceX = -1, sliceY = -1;    // the compact column and row that stand for the middle
    int stretchX = 0, stretchY = 0;  // pixels they cover beyond themselves
    int64_t lastUsed = 0;
    // Up to nine pieces: a source rectangle of the image and its place in the picture.
    struct Piece {
      IntRect src, dst;
    };
    int Pieces(std::array<Piece, 9>& out) const;
  };

  // Pictures get a pixel of margin on every side, so that shapes touching the sprite's edge
  // stay whole after rounding: a sprite `size` pixels large is this many pixels.
  static int PixelsFor(float size) { return static_cast<int>(std::ceil(std::fabs(size))) + 2; }

  // The raster of the sprite drawn at `size` pixels (made from its triangles when new), or
  // null when none is kept for it: too large, or its size keeps changing.
  const Raster* Get(const Sprite& sprite, Vector2 size, const SpriteTriangles& triangles);
  // Once per frame: forgets pictures unused for a while.
  void EndFrame();

  size_t size() const { return rasters_.size(); }
  // Pictures made so far (tests and benchmarks see that a steady frame makes none).
  int64_t made() const { return made_; }

  static constexpr int kMaxSide = 4096;
  static constexpr int64_t kKeepFrames = 600;

 private:
  struct Entry {
    Raster raster;
    SpriteFingerprint fingerprint;
  };
  // Rasters made for a sprite lately: many in a short time mean its size is animated.
  struct Churn {
    int64_t since = 0;
    int count = 0;
  };
  using Key = std::tuple<const Sprite*, int, int>;

  void Make(Raster& raster, const Sprite& sprite, Vector2 size, const SpriteTriangles& triangles);

  std::map<Key, Entry> rasters_;
  std::map<const Sprite*, Churn> churn_;
  std::vector<Vertex2D> placed_;
  std::vector<float> xs_, ys_;
  int64_t frame_ = 0;
  int64_t made_ = 0;
};
