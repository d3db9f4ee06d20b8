#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "rules/map/MapAsset.h"
#include "rules/map/MapAssetBytes.h"
#include "support/LogCapture.h"

// GCC 12 at -O3 reports a false overlap (-Wrestrict) for a literal assigned to a string.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

TEST(MapAssetLoad, DecodesMeshesPointsAndViews) {
  const MapAsset asset = MapAsset::Parse(SmallMapAsset().Bytes(), "small");
  ASSERT_FALSE(asset.IsEmpty());
  EXPECT_FLOAT_EQ(asset.canvasHeight, 700);
  EXPECT_FLOAT_EQ(asset.zoomBounds[0], 1.1f);

  const MapMesh* mesh = asset.FindMesh(MapLayer::Province, "UTRECHT");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices.size(), 7u);
  EXPECT_FLOAT_EQ(mesh->vertices[2].x, 10);  // 1000 units of 10 m
  EXPECT_FLOAT_EQ(mesh->vertices[2].y, 10);
  EXPECT_FLOAT_EQ(mesh->vertices[3].x, 0);
  ASSERT_EQ(mesh->outlines.size(), 2u);
  EXPECT_EQ(mesh->outlines[0].size(), 4u);
  EXPECT_EQ(mesh->outlines[1].size(), 3u);
  // Cut into triangles that cover the square but its hole.
  EXPECT_EQ(mesh->triangles.size() % 3, 0u);
  EXPECT_TRUE(mesh->Contains({5, 5}));
  EXPECT_TRUE(mesh->Contains({2.5f, 1.5f}));
  EXPECT_FALSE(mesh->Contains({2.5f, 3.5f})) << "in the hole";
  EXPECT_FALSE(mesh->Contains({11, 5}));

  const MapPoint* zeist = asset.FindPoint(MapName::ZEIST);
  ASSERT_NE(zeist, nullptr);
  EXPECT_FLOAT_EQ(zeist->position.x, 2.5f);
  EXPECT_FLOAT_EQ(zeist->position.y, -0.5f);
  EXPECT_EQ(zeist->size, MarkerSize::L);
  EXPECT_EQ(zeist->province, MapName::UTRECHT);
  EXPECT_TRUE(zeist->fromGeoNames);
  EXPECT_FALSE(zeist->onArea);
  const MapPoint* country = asset.FindPoint(MapName::NEDERLAND);
  ASSERT_NE(country, nullptr);
  EXPECT_EQ(country->province, MapName::UNDEFINED);
  EXPECT_EQ(country->type, MarkerType::REGION);
  EXPECT_TRUE(country->onArea);
  EXPECT_FALSE(country->fromGeoNames);
  EXPECT_EQ(asset.FindPoint(MapName::AMSTERDAM), nullptr);

  const MapLine* river = asset.FindLine("KROMMERIJN");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->kind, MapLineKind::River);
  EXPECT_FLOAT_EQ(river->width, 0.03f);
  ASSERT_EQ(river->points.size(), 3u);
  EXPECT_FLOAT_EQ(river->points[2].x, 2);  // 200 units of 10 m
  EXPECT_FLOAT_EQ(river->points[2].y, -0.5f);

  ASSERT_EQ(asset.views.size(), 1u);
  EXPECT_FLOAT_EQ(asset.views[0].targetZoom, 6.5f);
  EXPECT_EQ(asset.views[0].places, std::vector<MapName>{MapName::ZEIST});
  // The world's own point wins on its map; elsewhere the common point holds.
  EXPECT_FLOAT_EQ(asset.PositionOn(MapName::UTRECHT_MAP, MapName::ZEIST)->y, 2.0f);
  EXPECT_FLOAT_EQ(asset.PositionOn(MapName::NEDERLAND_MAP, MapName::ZEIST)->y, -0.5f);
  EXPECT_FALSE(asset.PositionOn(MapName::UTRECHT_MAP, MapName::AMSTERDAM).has_value());
}

struct BrokenCase {
  const char* what;
  void (*spoil)(SmallMapAsset&);
};

class MapAssetBroken : public testing::TestWithParam<BrokenCase> {};

// Each case spoils the small asset in one place; every one must give an empty asset and
// one error line, never a crash or a half-read asset.
TEST_P(MapAssetBroken, GivesAnEmptyAssetAndAnErrorLine) {
  SmallMapAsset small;
  GetParam().spoil(small);
  LogCapture log;
  const MapAsset asset = MapAsset::Parse(small.Bytes(), "spoilt");
  EXPECT_TRUE(asset.IsEmpty()) << GetParam().what;
  ASSERT_EQ(log.Lines().size(), 1u) << GetParam().what;
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text.rfind("Map asset spoilt: ", 0), 0u) << log.Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapAssetBroken,
    testing::Values(
        BrokenCase{"another format", [](SmallMapAsset& a) { a.magic = std::string("WLMAQ\0", 6); }},
        BrokenCase{"the text form of old", [](SmallMapAsset& a) { a.magic = R"({"format")"; }},
        BrokenCase{"a newer version", [](SmallMapAsset& a) { a.version = 3; }},
        BrokenCase{"no units", [](SmallMapAsset& a) { a.unitsPerKm = 0; }},
        BrokenCase{"a polygon without an outline",
                   [](SmallMapAsset& a) {
                     a.polygons = {{}, {4, 3}};
                   }},
        BrokenCase{"a corner out of range", [](SmallMapAsset& a) { a.cornerSteps[6] = 2; }},
        BrokenCase{"a corner before the first", [](SmallMapAsset& a) { a.cornerSteps[1] = -1; }},
        BrokenCase{"coordinates summing past 64 bits",
                   [](SmallMapAsset& a) {
                     a.corners[1] = {INT64_MAX, 0};
                     a.corners[2] = {-2, 0};
                   }},
        BrokenCase{"a ring of two corners",
                   [](SmallMapAsset& a) {
                     a.polygons = {{4, 2, 1}};
                   }},
        BrokenCase{"a ring with more corners than the asset",
                   [](SmallMapAsset& a) { a.polygons = {{uint64_t{1} << 40}}; }},
        BrokenCase{"an unknown place", [](SmallMapAsset& a) { a.names[2] = "ATLANTIS"; }},
        BrokenCase{"an unknown marker size", [](SmallMapAsset& a) { a.names[4] = "XXL"; }},
        BrokenCase{"a name out of range", [](SmallMapAsset& a) { a.zeistSize = 99; }},
        BrokenCase{"unknown flags", [](SmallMapAsset& a) { a.zeistFlags = 4; }},
        BrokenCase{"an unknown override", [](SmallMapAsset& a) { a.overridden = 3; }},
        BrokenCase{"a zero zoom", [](SmallMapAsset& a) { a.zoomOfView = 0; }},
        BrokenCase{"a zoom that is no number", [](SmallMapAsset& a) { a.zoomOfView = NAN; }},
        BrokenCase{"inverted zoom bounds", [](SmallMapAsset& a) { std::swap(a.zoom[0], a.zoom[1]); }},
        BrokenCase{"an endless canvas", [](SmallMapAsset& a) { a.canvas[0] = INFINITY; }},
        BrokenCase{"an unknown mesh kind", [](SmallMapAsset& a) { a.meshKind = 4; }},
        BrokenCase{"an unknown line kind", [](SmallMapAsset& a) { a.lineKind = 3; }},
        BrokenCase{"a line of one point", [](SmallMapAsset& a) { a.linePoints.resize(1); }},
        BrokenCase{"a line without width", [](SmallMapAsset& a) { a.lineWidth = 0; }},
        BrokenCase{"bytes after the asset", [](SmallMapAsset& a) { a.after = "x"; }},
        BrokenCase{
            "a number of eleven bytes",
            [](SmallMapAsset& a) { a.versionBytes = "\x82\x82\x82\x82\x82\x82\x82\x82\x82\x82\x01"; }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return "Case" + std::to_string(info.index); });

// Cut anywhere, the asset is refused as a whole.
TEST(MapAssetLoad, EveryShortenedAssetIsRefused) {
  const std::string bytes = SmallMapAsset().Bytes();
  for (size_t n = 0; n < bytes.size(); ++n) {
    LogCapture log;
    EXPECT_TRUE(MapAsset::Parse(bytes.substr(0, n), "cut").IsEmpty()) << n;
    EXPECT_EQ(log.Lines().size(), 1u) << n;
  }
}

TEST(MapAssetLoad, MissingFileGivesAnEmptyAssetAndAnErrorLine) {
  LogCapture log;
  const MapAsset asset = MapAsset::Load("/nonexistent/map/nederland.map");
  EXPECT_TRUE(asset.IsEmpty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("Map asset /nonexistent/map/nederland.map: cannot be read"));
}

TEST(MapAssetLoad, EmptyTextGivesAnEmptyAsset) {
  LogCapture log;
  EXPECT_TRUE(MapAsset::Parse("", "empty").IsEmpty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
