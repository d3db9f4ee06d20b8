#ifdef WL_DESKTOP_BACKEND
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "OffscreenPixels.h"
#include "engine/platform/sdl/AssetFolder.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "support/LogCapture.h"

namespace {

const Color kBackground = Color::FromRgb(0x204060);

// The same pictures from both renderers the desktop draws with: the software renderer
// (headless, and windows without a GPU) and the SdlRenderer of the GPU's path.
using Backend = OffscreenPixels::Backend;
class RendererPixels : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Both, RendererPixels, ::testing::Values(Backend::Software, Backend::Sdl),
                         [](const auto& info) {
                           return info.param == Backend::Software ? "Software" : "Sdl";
                         });

Sprite Disc(Color color, float diameter) {
  Sprite s;
  s.name = "disc";
  s.size = {diameter, diameter};
  SpriteShape shape;
  shape.kind = SpriteShape::Kind::Ellipse;
  shape.color = color;
  shape.size = {diameter, diameter};
  s.shapes.push_back(shape);
  return s;
}

TEST_P(RendererPixels, TrianglesLandInYUpPixels) {
  OffscreenPixels px(200, 100, GetParam());
  px.Begin(kBackground);
  // A square in the lower left quarter, red at its left edge and green at its right.
  const std::array<Vertex2D, 4> v = {Vertex2D{{0, 0}, Color::red()}, Vertex2D{{50, 0}, Color::red()},
                                     Vertex2D{{50, 50}, Color::red()}, Vertex2D{{0, 50}, Color::red()}};
  const std::array<uint32_t, 6> idx = {0, 1, 2, 0, 2, 3};
  px.renderer().DrawTriangles(v, idx);
  px.End();
  EXPECT_TRUE(px.Near(10, 10, Color::red())) << OffscreenPixels::Describe(px.At(10, 10));
  EXPECT_TRUE(px.Near(45, 45, Color::red()));
  EXPECT_TRUE(px.Near(10, 60, kBackground)) << "above the square";
  EXPECT_TRUE(px.Near(60, 10, kBackground)) << "right of the square";
}

TEST_P(RendererPixels, BadIndicesAndAlphaBlend) {
  OffscreenPixels px(100, 100, GetParam());
  px.Begin(Color::black());
  const std::array<Vertex2D, 3> v = {Vertex2D{{0, 0}, Color::white().WithAlpha(0.5f)},
                                     Vertex2D{{100, 0}, Color::white().WithAlpha(0.5f)},
                                     Vertex2D{{0, 100}, Color::white().WithAlpha(0.5f)}};
  const std::array<uint32_t, 3> good = {0, 1, 2};
  const std::array<uint32_t, 3> bad = {0, 1, 7};
  px.renderer().DrawTriangles(v, good);
  px.renderer().DrawTriangles(v, bad);  // must not crash or draw outside its vertices
  px.End();
  const auto p = px.At(10, 10);
  EXPECT_NEAR(p.r, 128, 8) << OffscreenPixels::Describe(p);
  EXPECT_TRUE(px.Near(90, 90, Color::black()));
}

TEST_P(RendererPixels, ClipRectanglesNestAndAnEmptyOneHidesEverything) {
  OffscreenPixels px(100, 100, GetParam());
  const std::array<Vertex2D, 4> v = {Vertex2D{{0, 0}, Color::green()}, Vertex2D{{100, 0}, Color::green()},
                                     Vertex2D{{100, 100}, Color::green()},
                                     Vertex2D{{0, 100}, Color::green()}};
  const std::array<uint32_t, 6> idx = {0, 1, 2, 0, 2, 3};
  px.Begin(Color::black());
  px.renderer().PushClip({10, 10, 50, 50});
  px.renderer().PushClip({40, 40, 50, 50});  // leaves 40..60 x 40..60
  px.renderer().DrawTriangles(v, idx);
  px.renderer().PopClip();
  px.renderer().PushClip({80, 80, 10, 10});  // outside the outer clip: nothing
  px.renderer().DrawTriangles(v, idx);
  px.renderer().PopClip();
  px.renderer().PopClip();
  px.renderer().PushClip({0, 90, 100, 10});
  px.renderer().PopClip();
  px.End();
  EXPECT_TRUE(px.Near(50, 50, Color::green()));
  EXPECT_TRUE(px.Near(45, 58, Color::green()));
  EXPECT_TRUE(px.Near(30, 30, Color::black())) << "outside the inner clip";
  EXPECT_TRUE(px.Near(85, 85, Color::black())) << "the empty clip let drawing through";
  EXPECT_EQ(px.CountDiffering(0, 0, 100, 100, Color::black()), 20 * 20);
}

TEST_P(RendererPixels, VectorSpritesAreTintedTurnedAndMirrored) {
  OffscreenPixels px(200, 200, GetParam());
  const Sprite disc = Disc(Color::white(), 40);
  auto& r = px.renderer();
  px.Begin(kBackground);
  r.DrawSprite(disc, {100, 100}, {40, 40}, 0, Color::red());
  r.DrawSprite(disc, {30, 30}, {36, 36}, 30, Color::yellow());   // same detail class, another size, turned
  r.DrawSprite(disc, {160, 160}, {-60, 30}, 0, Color::green());  // stretched and mirrored
  px.End();
  EXPECT_TRUE(px.Near(100, 100, Color::red())) << OffscreenPixels::Describe(px.At(100, 100));
  EXPECT_TRUE(px.Near(100, 125, kBackground)) << "beyond the radius";
  EXPECT_TRUE(px.Near(30, 30, Color::yellow()));
  EXPECT_TRUE(px.Near(185, 160, Color::green()));
  EXPECT_TRUE(px.Near(160, 180, kBackground)) << "the ellipse is only 30 high";
  if (SdlRenderer* sdl = px.sdlRenderer()) {
    EXPECT_EQ(sdl->cachedSpriteMeshes(), 2u) << "the first two share a mesh";
  }
}

// A translucent disc over an opaque square, drawn whole and at half alpha: the colours must
// come out the same whether the sprite is copied from a picture (software) or filled from
// its triangles (both: turned), without a darkened rim.
TEST_P(RendererPixels, TranslucentLayersOfASpriteBlendOnce) {
  Sprite s;
  s.name = "layers";
  s.size = {40, 40};
  SpriteShape square;
  square.kind = SpriteShape::Kind::RoundedRect;
  square.color = Color::blue();
  square.size = {20, 20};
  SpriteShape disc;
  disc.kind = SpriteShape::Kind::Ellipse;
  disc.color = Color::red().WithAlpha(0.5f);
  disc.size = {40, 40};
  s.shapes = {square, disc};

  for (float turn : {0.0f, 90.0f}) {
    OffscreenPixels px(100, 60, GetParam());
    auto& r = px.renderer();
    px.Begin(Color::black());
    r.DrawSprite(s, {30, 30}, {40, 40}, turn, Color::white());
    r.DrawSprite(s, {75, 30}, {40, 40}, turn, Color::white().WithAlpha(0.5f));
    px.End();
    const auto rim = px.At(30, 45);  // only the disc
    EXPECT_NEAR(rim.r, 128, 6) << turn << " " << OffscreenPixels::Describe(rim);
    EXPECT_NEAR(rim.b, 0, 3);
    const auto middle = px.At(30, 30);  // half red over blue
    EXPECT_NEAR(middle.r, 128, 6) << OffscreenPixels::Describe(middle);
    EXPECT_NEAR(middle.b, 127, 6);
    const auto faded = px.At(75, 45);  // the same sprite at half alpha
    EXPECT_NEAR(faded.r, 64, 12) << turn << " " << OffscreenPixels::Describe(faded);
  }
}

TEST_P(RendererPixels, PixelSpritesKeepTheirQuadrantsAndMirror) {
  OffscreenPixels px(100, 100, GetParam());
  Sprite s;
  s.name = "checker";
  s.size = {2, 2};
  auto image = std::make_shared<PixelImage>();
  image->width = 2;
  image->height = 2;
  // Top row red, green; bottom row blue, white.
  image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  s.pixels = image;
  px.Begin(Color::black());
  px.renderer().DrawSprite(s, {25, 50}, {40, 40}, 0, Color::white());
  px.renderer().DrawSprite(s, {75, 50}, {-40, 40}, 0, Color::white());
  px.End();
  EXPECT_TRUE(px.Near(15, 60, Color::red())) << OffscreenPixels::Describe(px.At(15, 60));
  EXPECT_TRUE(px.Near(35, 60, Color::green()));
  EXPECT_TRUE(px.Near(15, 40, Color::blue()));
  EXPECT_TRUE(px.Near(65, 60, Color::green())) << "mirrored: green on the left";
  EXPECT_TRUE(px.Near(85, 60, Color::red()));
}

TEST_P(RendererPixels, DutchTextRendersInsideItsBox) {
  OffscreenPixels px(400, 200, GetParam());
  auto& r = px.renderer();
  const Vector2 plain = r.MeasureText("Fryslan", 32, false);
  const Vector2 bold = r.MeasureText("Fryslan", 32, true);
  EXPECT_GT(plain.x, 60);
  EXPECT_GT(bold.x, plain.x);
  EXPECT_GT(plain.y, 30);
  EXPECT_GT(r.MeasureText("'s-Hertogenbosch", 32, false).x, plain.x);

  px.Begin(Color::white());
  const TextRun run{"Fryslân", Color::black(), false};
  TextStyle style;
  style.fontSize = 32;
  style.box = {20, 100, 360, 60};
  style.alignment = TextAnchor::MiddleLeft;
  r.DrawText(std::span<const TextRun>(&run, 1), style);
  px.End();
  EXPECT_GT(px.CountDiffering(20, 100, 380, 160, Color::white()), 200) << "text pixels in the box";
  EXPECT_EQ(px.CountDiffering(0, 0, 400, 90, Color::white()), 0) << "nothing below the box";
  EXPECT_EQ(px.CountDiffering(200, 0, 400, 200, Color::white()), 0) << "a short left-aligned line";
}

TEST(SdlRendererTest, FontsHaveEveryDutchLetter) {
  SdlFonts fonts;
  ASSERT_TRUE(fonts.available());
  for (bool boldFace : {false, true}) {
    TTF_Font* font = fonts.Get(24, boldFace);
    ASSERT_NE(font, nullptr);
    for (Uint32 cp : {0xE2u, 0xEAu, 0xEBu, 0xE9u, 0xE8u, 0xEFu, 0xF6u, 0xFCu, 0xF3u, 0xE1u, 0xE7u, 0x133u,
                      0x132u, 0x20ACu, 0x2019u})
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << std::hex << cp << (boldFace ? " bold" : "");
  }
}

// The fonts are resized between texts of different sizes; every text must measure and look
// as it does in a font opened at its size alone.
TEST(SdlRendererTest, TextsAtChangingSizesComeOutAsInAFontOfTheirOwnSize) {
  SdlFonts fonts;
  ASSERT_TRUE(fonts.available());
  const std::string path = AssetFolder::Find("fonts/DejaVuSans.ttf");
  ASSERT_FALSE(path.empty());
  auto pixels = [](TTF_Font* font, const char* text) {
    std::vector<uint8_t> out;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!s) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return out;
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
      out.insert(out.end(), row, row + argb->w * 4);
    }
    SDL_FreeSurface(argb);
    return out;
  };
  const char* text = "Waar ligt 's-Hertogenbosch? AVA";
  for (int size : {40, 13, 40, 27, 13}) {
    SCOPED_TRACE(size);
    TTF_Font* own = TTF_OpenFont(path.c_str(), size);
    ASSERT_NE(own, nullptr);
    TTF_SetFontHinting(own, TTF_HINTING_NONE);
    int ownW = 0, ownH = 0, w = 0, h = 0;
    TTF_SizeUTF8(own, text, &ownW, &ownH);
    const std::vector<uint8_t> ownPixels = pixels(own, text);
    TTF_CloseFont(own);
    TTF_Font* font = fonts.Get(size, false);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(TTF_FontHeight(font), ownH);
    TTF_SizeUTF8(font, text, &w, &h);
    EXPECT_EQ(w, ownW);
    EXPECT_EQ(h, ownH);
    EXPECT_TRUE(pixels(font, text) == ownPixels);
  }
}

TEST(SdlRendererTest, MissingFontsAreReportedNotFatal) {
  LogCapture log;
  SdlFonts fonts("", "");
  EXPECT_FALSE(fonts.available());
  EXPECT_EQ(fonts.Get(20, false), nullptr);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

}  // namespace
#endif
