#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/SoftwareRenderer.h"

namespace {

// Texts as blocks: 8 pixels a character, 16 high.
class BlockText : public TextRasterizer {
 public:
  bool Measure(std::string_view text, int, bool, int& width, int& height) override {
    width = 8 * static_cast<int>(text.size());
    height = 16;
    return true;
  }
  bool Render(std::string_view text, int, bool, CoverageImage& out) override {
    out.width = 8 * static_cast<int>(text.size());
    out.height = 16;
    out.alpha.assign(static_cast<size_t>(out.width) * 16, 0xFF);
    return true;
  }
  int PixelSize(float fontSize) const override { return static_cast<int>(fontSize); }
};

uint32_t Pixel(const SoftwareRenderer& r, int x, int yUp) {
  const RasterImage& p = r.picture();
  return p.pixels[static_cast<size_t>(p.height - 1 - yUp) * static_cast<size_t>(p.width) +
                  static_cast<size_t>(x)];
}

// A coloured square per quarter of a 200 x 200 world, as map meshes are: world units, drawn
// with a transform.
struct Map {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  uint64_t content = NewMeshContent();
  Map() {
    const Color colours[4] = {Color::red(), Color::green(), Color::blue(), Color::yellow()};
    for (int q = 0; q < 4; ++q) {
      const float x = static_cast<float>(q % 2) * 100, y = static_cast<float>(q / 2) * 100;
      const auto base = static_cast<uint32_t>(vertices.size());
      for (Vector2 p : {Vector2{x, y}, Vector2{x + 100, y}, Vector2{x + 100, y + 100}, Vector2{x, y + 100}})
        vertices.push_back({p, colours[q]});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  MeshDraw At(Vector2 offset, float scale = 1) const {
    return {vertices, indices, {{scale, scale}, offset}, content};
  }
};

struct SoftwareRendererTest : ::testing::Test {
  BlockText text;
  SoftwareRenderer renderer{text};
  void Frame(const MeshDraw& mesh) {
    renderer.BeginFrame(200, 200, 1, Color::black());
    renderer.DrawMesh(mesh);
    renderer.EndFrame();
  }
  PixelBuffer Direct(const MeshDraw& mesh) {
    SoftwareRenderer fresh(text);
    fresh.BeginFrame(200, 200, 1, Color::black());
    fresh.DrawMesh(mesh);
    fresh.EndFrame();
    return fresh.picture().pixels;
  }
};

// The map is drawn into its picture once and copied while it stays. When a move begins the
// picture's margins are drawn and the next frames show it shifted or a little scaled
// (NeedsRedraw owes an exact frame); it is drawn anew once the move rests, scales too far or
// the meshes change. Every exact frame equals drawing the meshes straight away.
TEST_F(SoftwareRendererTest, TheMapIsDrawnOncePerRestAndShiftedWhileItMoves) {
  const Map map;
  Frame(map.At({0, 0}));
  Frame(map.At({0, 0}));
  EXPECT_EQ(renderer.layerRenders(), 1);
  EXPECT_FALSE(renderer.NeedsRedraw());
  EXPECT_EQ(renderer.picture().pixels, Direct(map.At({0, 0})));

  Frame(map.At({5, 2}));  // a move begins
  Frame(map.At({10, 5}));
  Frame(map.At({20.4f, 10}));
  EXPECT_EQ(renderer.layerRenders(), 1) << "a move shows the picture shifted";
  EXPECT_TRUE(renderer.NeedsRedraw());
  EXPECT_EQ(Pixel(renderer, 25, 15), 0xFFFF0000u) << "red has moved along";
  Frame(map.At({20.4f, 10}));
  EXPECT_EQ(renderer.layerRenders(), 2) << "at rest it is drawn for where it is";
  EXPECT_FALSE(renderer.NeedsRedraw());
  EXPECT_EQ(renderer.picture().pixels, Direct(map.At({20.4f, 10})));

  Frame(map.At({20.4f, 10}, 1.2f));  // zooming: scaled a little, then drawn anew
  EXPECT_EQ(renderer.layerRenders(), 2);
  EXPECT_TRUE(renderer.NeedsRedraw());
  Frame(map.At({20.4f, 10}, 2));
  EXPECT_EQ(renderer.layerRenders(), 3) << "too far scaled";
  EXPECT_FALSE(renderer.NeedsRedraw());

  Map other;
  Frame(other.At({20.4f, 10}, 2));
  EXPECT_EQ(renderer.layerRenders(), 4) << "other meshes";
}

// Panned past the margin (a quarter of the screen), the picture moves along by whole pixels
// and only what comes in is drawn: by whole pixels every way, that is the exact picture.
TEST_F(SoftwareRendererTest, APanPastTheMarginMovesThePictureAlongAndDrawsWhatComesIn) {
  const Map map;
  Frame(map.At({0, 0}));
  const Vector2 route[] = {{60, 0}, {60, -70}, {-10, -70}, {-10, 30}, {-75, 95}, {10, 10}};
  int64_t scrolls = 0;
  for (Vector2 at : route) {
    Frame(map.At(at));
    EXPECT_EQ(renderer.layerScrolls(), ++scrolls) << at.x << ", " << at.y;
    EXPECT_EQ(renderer.picture().pixels, Direct(map.At(at))) << at.x << ", " << at.y;
  }
  EXPECT_EQ(renderer.layerRenders(), 1);
  Frame(map.At({400, 0}));  // further than the whole picture: drawn anew
  EXPECT_EQ(renderer.layerRenders(), 2);
  EXPECT_EQ(renderer.picture().pixels, Direct(map.At({400, 0})));
}

// Meshes beside the screen come along (marked) so that a pan keeps the picture whichever
// of them reach in; a line whose width follows the zoom is shown from the picture while the
// view moves and drawn as it is at rest.
TEST_F(SoftwareRendererTest, AMovingViewKeepsThePictureOfMeshesComingInAndLinesFollowingTheZoom) {
  const Map land;
  Map river;  // east of the land, in the same coordinates
  for (Vertex2D& v : river.vertices) v.position.x += 250;
  const uint64_t drawer = NewMeshContent();
  auto draws = [&](Vector2 at, float scale, uint64_t riverContent) {
    MeshDraw ground = land.At(at, scale);
    MeshDraw line = river.At(at, scale);
    line.content = riverContent;
    line.viewFollower = drawer;
    ground.lo = {0, 0};
    ground.hi = {200, 200};
    line.lo = {250, 0};
    line.hi = {450, 200};
    for (MeshDraw* mesh : {&ground, &line}) {
      const float left = mesh->transform.Apply(mesh->lo).x, right = mesh->transform.Apply(mesh->hi).x;
      mesh->onScreen = left < 200 && right > 0;
    }
    return std::array<MeshDraw, 2>{ground, line};
  };
  auto frame = [&](const std::array<MeshDraw, 2>& meshes) {
    renderer.BeginFrame(200, 200, 1, Color::black());
    for (const MeshDraw& mesh : meshes) renderer.DrawMesh(mesh);
    renderer.EndFrame();
  };
  auto fresh = [&](const std::array<MeshDraw, 2>& meshes) {
    SoftwareRenderer other(text);
    other.BeginFrame(200, 200, 1, Color::black());
    for (const MeshDraw& mesh : meshes) other.DrawMesh(mesh);
    other.EndFrame();
    return other.picture().pixels;
  };
  frame(draws({0, 0}, 1, river.content));
  for (int i = 1; i <= 12; ++i) frame(draws({-10.0f * static_cast<float>(i), 0}, 1, river.content));
  EXPECT_EQ(renderer.layerRenders(), 1) << "the river came in";
  EXPECT_EQ(renderer.directMeshes(), 0);
  EXPECT_EQ(renderer.picture().pixels, fresh(draws({-120, 0}, 1, river.content)));
  frame(draws({-120, 0}, 1, river.content));  // at rest
  EXPECT_EQ(renderer.layerRenders(), 2);

  std::array<MeshDraw, 2> pinched;
  for (int i = 1; i <= 8; ++i) {  // a pinch: the river's band made anew every frame
    pinched = draws({-120, 0}, 1 + 0.01f * static_cast<float>(i), NewMeshContent());
    frame(pinched);
  }
  EXPECT_EQ(renderer.layerRenders(), 2);
  EXPECT_EQ(renderer.directMeshes(), 0) << "nothing filled over the picture while it moves";
  EXPECT_TRUE(renderer.NeedsRedraw());
  frame(pinched);  // at rest
  EXPECT_EQ(renderer.layerRenders(), 3);
  EXPECT_FALSE(renderer.NeedsRedraw());
  EXPECT_EQ(renderer.picture().pixels, fresh(pinched));
}

// A text's glyphs kept as coverage draw the very pixels of the white picture they stand for:
// plain, tinted, translucent, cut by the clip, one pixel wide, turned.
TEST_F(SoftwareRendererTest, CoverageDrawsAsTheWhitePictureItStandsFor) {
  RasterImage white;
  white.Resize(37, 11);
  for (size_t i = 0; i < white.pixels.size(); ++i) {
    const uint32_t a = static_cast<uint32_t>((i * 97 + i / 7 * 31) % 256);
    white.pixels[i] = a * 0x01010101u;
  }
  const CoverageImage coverage = CoverageImage::Of(white);
  RasterImage narrow;
  narrow.Resize(1, 5);
  for (size_t i = 0; i < narrow.pixels.size(); ++i)
    narrow.pixels[i] = static_cast<uint32_t>(60 * i) * 0x01010101u;
  const Color tints[] = {Color::white(), Color::FromRgb(0x204080), Color::FromRgb(0xE0C010, 0.6f)};
  for (const Color& tint : tints) {
    for (const IntRect& clip : {IntRect{0, 0, 64, 32}, IntRect{9, 3, 30, 8}}) {
      RasterImage a, b;
      a.Resize(64, 32);
      for (size_t i = 0; i < a.pixels.size(); ++i)
        a.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
      b = a;
      PixelCanvas ca(a), cb(b);
      ca.SetClip(clip);
      cb.SetClip(clip);
      ca.Blit(white, {0, 0, 37, 11}, {5, 2, 42, 13}, tint);
      cb.Blit(coverage, 5, 2, tint);
      ca.Blit(narrow, {0, 0, 1, 5}, {50, 20, 51, 25}, tint);
      cb.Blit(CoverageImage::Of(narrow), 50, 20, tint);
      ca.BlitTurned(white, {30, 20}, {37, 11}, 33, tint);
      cb.BlitTurned(coverage, {30, 20}, {37, 11}, 33, tint);
      EXPECT_EQ(a.pixels, b.pixels) << tint.r << " " << clip.x0;
    }
  }
}

// Triangles sharing an edge cover each pixel once: a translucent square made of two
// triangles has no seam of double colour along its diagonal.
TEST_F(SoftwareRendererTest, TrianglesThatShareAnEdgeCoverItsPixelsOnce) {
  const Color half = Color::white().WithAlpha(0.5f);
  const std::array<Vertex2D, 4> v = {Vertex2D{{10.3f, 10.7f}, half}, Vertex2D{{150.6f, 20.2f}, half},
                                     Vertex2D{{140.1f, 170.9f}, half}, Vertex2D{{20.8f, 160.4f}, half}};
  const std::array<uint32_t, 6> idx = {0, 1, 2, 0, 2, 3};
  renderer.BeginFrame(200, 200, 1, Color::black());
  renderer.DrawTriangles(v, idx);
  renderer.EndFrame();
  int inside = 0;
  for (uint32_t p : renderer.picture().pixels) {
    if (p == 0xFF000000u) continue;
    EXPECT_EQ(p, 0xFF808080u);
    if (p != 0xFF808080u) break;
    ++inside;
  }
  EXPECT_GT(inside, 18000);
}

Sprite PanelSprite(bool sliced) {
  Sprite s;
  s.name = "panel";
  s.size = {64, 64};
  s.sliced = sliced;
  SpriteShape edge;
  edge.kind = SpriteShape::Kind::RoundedRect;
  edge.color = Color::FromRgb(0x204060, 0.5f);
  edge.size = {64, 64};
  edge.radius = 12;
  SpriteShape fill = edge;
  fill.color = Color::FromRgb(0xF0E0D0, 0.9f);
  fill.size = {56, 56};
  fill.radius = 8;
  SpriteShape shine = fill;
  shine.color = Color::white().WithAlpha(0.25f);
  shine.centre = {0, 18};
  shine.size = {40, 10};
  shine.radius = 5;
  s.shapes = {edge, fill, shine};
  return s;
}

// A sliced panel keeps only its corners, edges and one middle row and column, and drawn
// stretched it is the same picture, pixel for pixel, as the whole one.
TEST_F(SoftwareRendererTest, ASlicedPanelKeepsLittleAndDrawsTheSame) {
  const Sprite sliced = PanelSprite(true), whole = PanelSprite(false);
  for (Vector2 size : {Vector2{150, 90}, Vector2{-150, 90}, Vector2{64, 170}}) {
    PixelBuffer pictures[2];
    for (int i = 0; i < 2; ++i) {
      SoftwareRenderer r(text);
      r.BeginFrame(200, 200, 1, Color::FromRgb(0x336699));
      r.DrawSprite(i == 0 ? sliced : whole, {100.3f, 99.6f}, size, 0, Color::white());
      r.EndFrame();
      pictures[i] = r.picture().pixels;
      EXPECT_EQ(r.spriteRasters().made(), 1);
    }
    EXPECT_EQ(pictures[0], pictures[1]) << size.x << " x " << size.y;
  }
  SpriteRasterCache cache;
  SpriteMeshCache meshes;
  const auto* mesh = meshes.Get(sliced, {400, 120});
  ASSERT_NE(mesh, nullptr);
  const auto* raster = cache.Get(sliced, {400, 120}, mesh->triangles());
  ASSERT_NE(raster, nullptr);
  EXPECT_LT(raster->image.width * raster->image.height, raster->width * raster->height / 3);
}

// A picture is made once per sprite and size and then only copied; a sprite whose size
// changes every frame stops being kept and is filled from its triangles, still correctly.
TEST_F(SoftwareRendererTest, PicturesAreKeptPerSizeButNotForAScaleAnimation) {
  const Sprite panel = PanelSprite(false);
  for (int frame = 0; frame < 5; ++frame) {
    renderer.BeginFrame(200, 200, 1, Color::black());
    renderer.DrawSprite(panel, {100, 100}, {64, 64}, 0, Color::white());
    renderer.EndFrame();
  }
  EXPECT_EQ(renderer.spriteRasters().made(), 1);
  for (int frame = 0; frame < 20; ++frame) {
    const float size = 64 + 3.0f * static_cast<float>(frame);
    renderer.BeginFrame(200, 200, 1, Color::black());
    renderer.DrawSprite(panel, {100, 100}, {size, size}, 0, Color::white());
    renderer.EndFrame();
    SoftwareRenderer reference(text);  // a first drawing: from a picture
    reference.BeginFrame(200, 200, 1, Color::black());
    reference.DrawSprite(panel, {100, 100}, {size, size}, 0, Color::white());
    reference.EndFrame();
    for (int shift : {0, 8, 16}) {
      const uint32_t got = Pixel(renderer, 100, 100 + shift), want = Pixel(reference, 100, 100 + shift);
      for (int c = 0; c < 32; c += 8)
        EXPECT_NEAR(static_cast<int>((got >> c) & 0xFF), static_cast<int>((want >> c) & 0xFF), 2) << frame;
    }
  }
  EXPECT_LE(renderer.spriteRasters().made(), 7);
}

}  // namespace

namespace {
// A picture wholly outside the canvas or the clip is not made; one that reaches in by a
// pixel is, and draws what lies inside.
TEST_F(SoftwareRendererTest, PicturesOutsideTheCanvasOrClipAreNotMade) {
  const Sprite panel = PanelSprite(false);  // 64 x 64: a picture of 66 x 66 pixels
  struct Case {
    Vector2 centre;
    bool clip;
    int made;
  };
  const Case cases[] = {
      {{-33.6f, 100}, false, 0}, {{-32, 100}, false, 1},  // left edge
      {{233, 100}, false, 0},    {{232, 100}, false, 1},  // right edge
      {{100, -33}, false, 0},    {{100, -32}, false, 1},  // bottom (y up)
      {{100, 234}, false, 0},    {{100, 232}, false, 1},  // top
      {{20, 20}, true, 0},       {{100, 100}, true, 1},   // a clip of 100..150 each way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.centre.x) + ", " + std::to_string(c.centre.y));
    SoftwareRenderer r(text);
    r.BeginFrame(200, 200, 1, Color::black());
    if (c.clip) r.PushClip({100, 100, 50, 50});
    r.DrawSprite(panel, c.centre, {64, 64}, 0, Color::white());
    if (c.clip) r.PopClip();
    r.EndFrame();
    EXPECT_EQ(r.spriteRasters().made(), c.made);
  }
  renderer.BeginFrame(200, 200, 1, Color::black());
  renderer.DrawSprite(panel, {-20, 100}, {64, 64}, 0, Color::white());
  renderer.EndFrame();
  EXPECT_NE(Pixel(renderer, 5, 100), Pixel(renderer, 150, 100)) << "the part that reaches in is drawn";
}
}  // namespace
