#include <gtest/gtest.h>

#include <string>

#include "rules/map/MapAsset.h"
#include "support/LogCapture.h"

namespace {

// A tiny asset: one square of two triangles, vertices and indices stored as differences.
const char* kSmallAsset = R"({
  "format": "waarligt-map", "version": 1, "encoding": "delta", "unitsPerKm": 100,
  "canvas": {"width": 700, "height": 700}, "zoomBounds": [1.1, 50],
  "meshes": [{"kind": "province", "name": "UTRECHT",
              "vertices": "0,0,1000,0,0,1000,-1000,0",
              "triangles": "0,1,1,0,1,-3", "rings": [0]}],
  "points": [{"name": "ZEIST", "x": 250, "y": -50, "type": "PLACE", "size": "L",
              "province": "UTRECHT", "source": "G", "area": false},
             {"name": "NEDERLAND", "x": 0, "y": 0, "type": "REGION", "size": "XL",
              "province": "", "source": "H", "area": true}],
  "lines": [{"name": "KROMMERIJN", "kind": "river", "width": 0.03, "vertices": "0,0,300,100,200,-50"}],
  "views": [{"map": "UTRECHT_MAP", "targetOffset": [5, 5], "targetZoom": 6.5,
             "places": ["ZEIST"], "overrides": {"ZEIST": [100, 200]}}]
})";

TEST(MapAssetLoad, DecodesMeshesPointsAndViews) {
  const MapAsset asset = MapAsset::Parse(kSmallAsset, "small");
  ASSERT_FALSE(asset.IsEmpty());
  EXPECT_FLOAT_EQ(asset.canvasHeight, 700);
  EXPECT_FLOAT_EQ(asset.zoomBounds[0], 1.1f);

  const MapMesh* mesh = asset.FindMesh(MapLayer::Province, "UTRECHT");
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices.size(), 4u);
  EXPECT_FLOAT_EQ(mesh->vertices[2].x, 10);  // 0 + 1000 + 0, in 10 m units
  EXPECT_FLOAT_EQ(mesh->vertices[2].y, 10);
  EXPECT_FLOAT_EQ(mesh->vertices[3].x, 0);
  EXPECT_EQ(mesh->triangles, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
  ASSERT_EQ(mesh->outlines.size(), 1u);
  EXPECT_EQ(mesh->outlines[0].size(), 4u);
  EXPECT_TRUE(mesh->Contains({5, 5}));
  EXPECT_FALSE(mesh->Contains({11, 5}));

  const MapPoint* zeist = asset.FindPoint(MapName::ZEIST);
  ASSERT_NE(zeist, nullptr);
  EXPECT_FLOAT_EQ(zeist->position.x, 2.5f);
  EXPECT_FLOAT_EQ(zeist->position.y, -0.5f);
  EXPECT_EQ(zeist->size, MarkerSize::L);
  EXPECT_EQ(zeist->province, MapName::UTRECHT);
  EXPECT_TRUE(zeist->fromGeoNames);
  EXPECT_EQ(asset.FindPoint(MapName::NEDERLAND)->province, MapName::UNDEFINED);
  EXPECT_EQ(asset.FindPoint(MapName::AMSTERDAM), nullptr);

  const MapLine* river = asset.FindLine("KROMMERIJN");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->kind, MapLineKind::River);
  EXPECT_FLOAT_EQ(river->width, 0.03f);
  ASSERT_EQ(river->points.size(), 3u);
  EXPECT_FLOAT_EQ(river->points[2].x, 5);  // 0 + 300 + 200, in 10 m units
  EXPECT_FLOAT_EQ(river->points[2].y, 0.5f);

  // The world's own point wins on its map; elsewhere the common point holds.
  EXPECT_FLOAT_EQ(asset.PositionOn(MapName::UTRECHT_MAP, MapName::ZEIST)->y, 2.0f);
  EXPECT_FLOAT_EQ(asset.PositionOn(MapName::NEDERLAND_MAP, MapName::ZEIST)->y, -0.5f);
  EXPECT_FALSE(asset.PositionOn(MapName::UTRECHT_MAP, MapName::AMSTERDAM).has_value());
}

struct BrokenCase {
  const char* what;
  std::string from;
  std::string to;
};

class MapAssetBroken : public testing::TestWithParam<BrokenCase> {};

// Each case spoils the small asset in one place; every one must give an empty asset and
// one error line, never a crash or a half-read asset.
TEST_P(MapAssetBroken, GivesAnEmptyAssetAndAnErrorLine) {
  std::string text = kSmallAsset;
  const BrokenCase& c = GetParam();
  const size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.what;
  text.replace(at, c.from.size(), c.to);

  LogCapture log;
  const MapAsset asset = MapAsset::Parse(text, "spoilt");
  EXPECT_TRUE(asset.IsEmpty()) << c.what;
  ASSERT_EQ(log.Lines().size(), 1u) << c.what;
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text.rfind("Map asset spoilt: ", 0), 0u) << log.Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapAssetBroken,
    testing::Values(
        BrokenCase{"cut short", R"("views")", R"("views)"},
        BrokenCase{"another format", "waarligt-map", "other-map"},
        BrokenCase{"a newer version", R"("version": 1)", R"("version": 2)"},
        BrokenCase{"a triangle index past the vertices", R"("triangles": "0,1,1)", R"("triangles": "0,1,9)"},
        BrokenCase{"a negative triangle index", R"("triangles": "0,1,1)", R"("triangles": "0,-1,1)"},
        BrokenCase{"an odd coordinate count", "-1000,0\"", "-1000\""},
        BrokenCase{"a value that is no number", "1000,0,0", "1000,x,0"},
        BrokenCase{"a trailing comma", "-1000,0\"", "-1000,0,\""},
        BrokenCase{"vertices that are no text", R"("0,0,1000,0,0,1000,-1000,0")", "[0, 0, 1000, 0]"},
        BrokenCase{"a ring of two vertices", R"("rings": [0])", R"("rings": [0, 2])"},
        BrokenCase{"a ring not at the start", R"("rings": [0])", R"("rings": [1])"},
        BrokenCase{"a coordinate that is text", R"("x": 250)", R"("x": "250")"},
        BrokenCase{"an unknown place", R"("name": "ZEIST")", R"("name": "ATLANTIS")"},
        BrokenCase{"an unknown marker size", R"("size": "L")", R"("size": "XXL")"},
        BrokenCase{"a missing member", R"("source": "G", )", ""},
        BrokenCase{"an unknown override", R"({"ZEIST": [100)", R"({"ATLANTIS": [100)"},
        BrokenCase{"a zero zoom", R"("targetZoom": 6.5)", R"("targetZoom": 0)"},
        BrokenCase{"inverted zoom bounds", "[1.1, 50]", "[50, 1.1]"},
        BrokenCase{"an unknown mesh kind", R"("kind": "province")", R"("kind": "lava")"},
        BrokenCase{"an unknown line kind", R"("kind": "river")", R"("kind": "road")"},
        BrokenCase{"a line of one point", R"("vertices": "0,0,300,100,200,-50")", R"("vertices": "0,0")"},
        BrokenCase{"a line without width", R"("width": 0.03)", R"("width": 0)"},
        BrokenCase{"a coordinate sum past 64 bits", "1000,0,0,1000", "1000,0,9223372036854775807,1000"},
        // Faults of the JSON itself, in a member no other check looks at.
        BrokenCase{"text after the document", "[100, 200]}}]", "[100, 200]}}]}"},
        BrokenCase{"an unknown escape", R"("unitsPerKm": 100)", R"("unitsPerKm": 100, "note": "\q")"},
        BrokenCase{"half a surrogate pair", R"("unitsPerKm": 100)",
                   R"("unitsPerKm": 100, "note": "\ud800x")"},
        BrokenCase{"a raw control character", R"("unitsPerKm": 100)",
                   "\"unitsPerKm\": 100, \"note\": \"a\tb\""},
        BrokenCase{"an overlong UTF-8 form", R"("unitsPerKm": 100)",
                   "\"unitsPerKm\": 100, \"note\": \"\xC0\xAF\""},
        BrokenCase{"UTF-8 cut short", R"("unitsPerKm": 100)", "\"unitsPerKm\": 100, \"note\": \"\xE2\x82\""},
        BrokenCase{"nesting past any asset's", R"("unitsPerKm": 100)",
                   R"("unitsPerKm": 100, "note": )" + std::string(100, '[') + std::string(100, ']')},
        BrokenCase{"a number with a plus", R"("unitsPerKm": 100)", R"("unitsPerKm": +100)"},
        BrokenCase{"a number without digits after its point", "[1.1, 50]", "[1., 50]"},
        BrokenCase{"a key without a colon", R"("unitsPerKm": 100)", R"("unitsPerKm" 100)"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return "Case" + std::to_string(info.index); });

// What JSON allows reads as the plain form does: escapes in texts and keys, UTF-8, members the
// reader does not know (however nested), a byte order mark, numbers with exponents.
TEST(MapAssetLoad, ReadsEveryJsonSpellingOfTheSameAsset) {
  const struct {
    const char* what;
    std::string from;
    std::string to;
  } cases[] = {
      {"escapes in a text", R"("name": "ZEIST")", R"("name": "Z\u0045I\u0053T")"},
      {"an escaped key", R"("x": 250)", R"("\u0078": 250)"},
      {"a member twice, the last counting", R"("x": 250)", R"("x": 1, "x": 250)"},
      {"an unknown nested member", R"("unitsPerKm": 100)",
       R"("unitsPerKm": 100, "origin": {"a": [true, false, null, -0.5e3, {}, []], "b": "\"\\\/\b\f\n\r\t\ud83d\ude00 © €"})"},
      {"a byte order mark", "{", "\xEF\xBB\xBF{"},
      {"a number with an exponent", "[1.1, 50]", "[11e-1, 0.5E2]"},
  };
  const MapAsset plain = MapAsset::Parse(kSmallAsset, "plain");
  for (const auto& c : cases) {
    std::string text = kSmallAsset;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    LogCapture log;
    const MapAsset asset = MapAsset::Parse(text, "spelt");
    EXPECT_TRUE(log.Lines().empty()) << c.what << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    const MapPoint* zeist = asset.FindPoint(MapName::ZEIST);
    ASSERT_NE(zeist, nullptr) << c.what;
    EXPECT_FLOAT_EQ(zeist->position.x, 2.5f) << c.what;
    EXPECT_EQ(asset.zoomBounds[0], plain.zoomBounds[0]) << c.what;
    EXPECT_EQ(asset.zoomBounds[1], plain.zoomBounds[1]) << c.what;
  }
}

TEST(MapAssetLoad, MissingFileGivesAnEmptyAssetAndAnErrorLine) {
  LogCapture log;
  const MapAsset asset = MapAsset::Load("/nonexistent/map/nederland.json");
  EXPECT_TRUE(asset.IsEmpty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains("Map asset /nonexistent/map/nederland.json: cannot be read"));
}

TEST(MapAssetLoad, AnAssetWithoutLinesDrawsNone) {
  std::string text = kSmallAsset;
  const size_t from = text.find(R"(  "lines")");
  text.erase(from, text.find('\n', from) + 1 - from);
  const MapAsset asset = MapAsset::Parse(text, "older");
  EXPECT_FALSE(asset.IsEmpty());
  EXPECT_TRUE(asset.lines.empty());
}

TEST(MapAssetLoad, EmptyTextGivesAnEmptyAsset) {
  LogCapture log;
  EXPECT_TRUE(MapAsset::Parse("", "empty").IsEmpty());
  EXPECT_TRUE(MapAsset::Parse("[]", "array").IsEmpty());
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
