#include <gtest/gtest.h>

#include <cmath>

#include "rules/map/MapAssetFixture.h"
#include "rules/map/WorldFrame.h"

namespace {

// A portrait phone of 540 x 960 pixels over a canvas of 710 world units.
FrameCamera Phone(float w = 540, float h = 960) { return {710, 710, 1, 60, w, h}; }

Box2 ShownOnScreen(const Box2& area, const CameraFrame& f, const FrameCamera& cam) {
  const float s = PixelsPerUnit(cam, f.zoom);
  const auto at = [&](float x, float y) {
    return MapPosition{cam.screenWidth / 2 + (x - f.aim.x) * s, cam.screenHeight / 2 + (y - f.aim.y) * s};
  };
  const MapPosition a = at(area.minX, area.minY), b = at(area.maxX, area.maxY);
  return {a.x, a.y, b.x, b.y};
}

// The free part is the screen cut once beside everything covered, the cut that shows
// the area largest.
TEST(WorldFrame, FreeScreenIsTheBestCutBesideThePanels) {
  const Box2 tall{0, 0, 40, 120}, wide{0, 0, 120, 40};
  const FrameCamera portrait = Phone();
  // A header strip across the top: the rest below it, whatever the area's shape.
  const std::vector<Box2> header{{0, 780, 540, 960}};
  for (const Box2& area : {tall, wide}) {
    const Box2 free = FreeScreenArea(area, portrait, header);
    EXPECT_FLOAT_EQ(free.maxY, 780);
    EXPECT_FLOAT_EQ(free.width(), 540);
  }
  // A column at the top right of a landscape screen: a tall area goes left of it, a wide
  // one below it.
  const FrameCamera landscape = Phone(960, 540);
  const std::vector<Box2> column{{700, 420, 960, 540}, {700, 280, 960, 410}};
  EXPECT_FLOAT_EQ(FreeScreenArea(tall, landscape, column).maxX, 700);
  EXPECT_FLOAT_EQ(FreeScreenArea(tall, landscape, column).height(), 540);
  EXPECT_FLOAT_EQ(FreeScreenArea(wide, landscape, column).maxY, 280);
  EXPECT_FLOAT_EQ(FreeScreenArea(wide, landscape, column).width(), 960);
  // Panels at the top and at the bottom: the band between them.
  const std::vector<Box2> both{{0, 800, 540, 960}, {0, 0, 540, 120}};
  const Box2 band = FreeScreenArea(tall, portrait, both);
  EXPECT_FLOAT_EQ(band.minY, 120);
  EXPECT_FLOAT_EQ(band.maxY, 800);
  EXPECT_FLOAT_EQ(band.width(), 540);
  // Nothing covered, or covered only off the screen: the whole screen.
  EXPECT_FLOAT_EQ(FreeScreenArea(tall, portrait, {}).height(), 960);
  EXPECT_FLOAT_EQ(FreeScreenArea(tall, portrait, {{600, 0, 700, 100}}).height(), 960);
}

TEST(WorldFrame, TheAreaFillsTheFreeScreenAndStandsInItsMiddle) {
  const FrameCamera cam = Phone();
  const std::vector<Box2> header{{0, 780, 540, 960}};
  for (const Box2& area : {Box2{10, 20, 50, 140}, Box2{-30, 60, 90, 100}}) {
    const CameraFrame f = FrameArea(area, cam, header, 0.05f);
    const Box2 shown = ShownOnScreen(area, f, cam);
    // Against two opposite edges, less the margin, and nowhere beyond the free part.
    const bool acrossWidth = std::fabs(shown.width() - 540 * 0.9f) < 0.5f;
    const bool acrossHeight = std::fabs(shown.height() - 780 * 0.9f) < 0.5f;
    EXPECT_TRUE(acrossWidth != acrossHeight) << shown.width() << " x " << shown.height();
    EXPECT_GE(shown.minX, -0.5f);
    EXPECT_LE(shown.maxX, 540.5f);
    EXPECT_GE(shown.minY, -0.5f);
    EXPECT_LE(shown.maxY, 780.5f);
    EXPECT_NEAR(shown.centre().x, 270, 0.5f);
    EXPECT_NEAR(shown.centre().y, 390, 0.5f);
  }
}

TEST(WorldFrame, ZoomBoundsAndTheCanvasEdgeWin) {
  // A single place: as close as the zoom bounds allow, centred.
  FrameCamera cam = Phone();
  cam.zoomMax = 8;
  const CameraFrame close = FrameArea(Box2::Around({5, 5}), cam, {});
  EXPECT_FLOAT_EQ(close.zoom, 8);
  EXPECT_NEAR(close.aim.x, 5, 1e-4f);
  // An area near the canvas's edge: the view stays on the canvas.
  const CameraFrame edge = FrameArea({300, -20, 350, 20}, cam, {{0, 0, 540, 100}});
  const float halfWidth = cam.screenWidth / PixelsPerUnit(cam, edge.zoom) / 2;
  EXPECT_LE(edge.aim.x + halfWidth, 355 + 1e-3f);
}

// The world's area is its province, or the country, with every place it asks for.
TEST(WorldFrame, AWorldsAreaIsItsProvinceOrTheCountryWithItsPlaces) {
  const MapAsset& asset = CommittedAsset();
  ASSERT_FALSE(asset.IsEmpty());
  const std::optional<Box2> friesland = WorldArea(asset, MapName::FRIESLAND_MAP);
  const std::optional<Box2> country = WorldArea(asset, MapName::NEDERLAND_MAP);
  const std::optional<Box2> waters = WorldArea(asset, MapName::WATEREN_MAP);
  ASSERT_TRUE(friesland && country && waters);
  EXPECT_LT(friesland->width() * friesland->height(), country->width() * country->height() / 5);
  EXPECT_GT(friesland->minY, 0) << "Friesland lies north of the country's centre";
  for (const MapWorldView& view : asset.views) {
    const std::optional<Box2> area = WorldArea(asset, view.map);
    ASSERT_TRUE(area.has_value()) << ToString(view.map);
    for (MapName place : view.places) {
      if (const auto at = asset.PositionOn(view.map, place)) {
        EXPECT_TRUE(area->Contains(*at)) << ToString(view.map) << " leaves out " << ToString(place);
      }
    }
  }
  // Without a province or a land of its name the map falls back to its places alone.
  MapAsset bare;
  bare.views.push_back({MapName::FRIESLAND_MAP, {}, 1, {MapName::SNEEK}, {}});
  bare.points.push_back({MapName::SNEEK, {10, 100}});
  const std::optional<Box2> sneek = WorldArea(bare, MapName::FRIESLAND_MAP);
  ASSERT_TRUE(sneek.has_value());
  EXPECT_FLOAT_EQ(sneek->minX, 10);
  EXPECT_FLOAT_EQ(sneek->maxY, 100);
  EXPECT_FALSE(WorldArea(MapAsset{}, MapName::FRIESLAND_MAP).has_value());
}

}  // namespace
