#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/RecordingRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteTessellator.h"
#include "engine/render/TextLayout.h"
#include "support/LogCapture.h"

namespace {
float TriangleArea(std::span<const Vertex2D> v, std::span<const uint32_t> idx) {
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

Sprite OneShape(SpriteShape shape) {
  Sprite s;
  s.name = "test";
  s.size = {100, 100};
  s.shapes.push_back(std::move(shape));
  return s;
}
}  // namespace

TEST(SpriteAtlasTest, GameAtlasesHoldTheNamedPictures) {
  const SpriteAtlas* types = Atlases::Load("typeAtlas");
  ASSERT_NE(types, nullptr);
  for (const char* name : {"marker", "wave", "regio"}) EXPECT_NE(types->GetSprite(name), nullptr) << name;
  EXPECT_EQ(types->GetSprite("Marker"), nullptr) << "sprite names are exact";
  EXPECT_LT(types->GetSprite("marker")->pivot.y, 0.1f) << "the pin's tip marks the place";

  const SpriteAtlas* ui = Atlases::Load("uiAtlas");
  ASSERT_NE(ui, nullptr);
  for (const char* name :
       {"star_filled", "star_empty", "lock", "helicopter", "helicopter_body", "helicopter_rotor", "badge_0",
        "badge_3", "icon_point", "icon_choice", "icon_fly", "icon_type", "panel", "button", "button_pressed",
        "switch_on", "switch_off", "particle_star"}) {
    EXPECT_NE(ui->GetSprite(name), nullptr) << name;
  }
  // The level menu's headers: "worldname_" + the world's name without "-", lower case.
  const SpriteAtlas* names = Atlases::Load("worldnames");
  ASSERT_NE(names, nullptr);
  for (const char* world :
       {"Nederland", "Friesland", "Groningen", "Drenthe", "Overijssel", "Flevoland", "Utrecht", "Gelderland",
        "Noord-Holland", "Zuid-Holland", "Zeeland", "Noord-Brabant", "Limburg", "Water"}) {
    std::string key;
    for (char c : std::string(world)) {
      if (c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(names->GetSprite("worldname_" + key), nullptr) << world;
  }
  EXPECT_EQ(Atlases::Load("typeAtlas"), types) << "loaded once";
}

TEST(SpriteAtlasTest, UnknownAtlasIsNullWithAWarning) {
  LogCapture log;
  EXPECT_EQ(Atlases::Load("nosuchAtlas"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

TEST(SpriteAtlasTest, EveryAuthoredSpriteTessellatesInsideItsFrame) {
  SpriteTessellator t;
  for (const std::string& atlasName : Atlases::Names()) {
    const SpriteAtlas* atlas = Atlases::Load(atlasName);
    for (int i = 0; i < atlas->spriteCount(); ++i) {
      const Sprite& s = atlas->sprite(i);
      SCOPED_TRACE(atlasName + "/" + s.name);
      t.Tessellate(s, {500, 500}, s.size, 0, Color::white());
      ASSERT_FALSE(t.indices().empty());
      EXPECT_EQ(t.indices().size() % 3, 0u);
      for (uint32_t idx : t.indices()) ASSERT_LT(idx, t.vertices().size());
      for (const Vertex2D& v : t.vertices()) {
        // Strokes may reach a little past the frame at sharp corners.
        EXPECT_LE(std::fabs(v.position.x - 500), s.size.x * 0.5f + 8);
        EXPECT_LE(std::fabs(v.position.y - 500), s.size.y * 0.5f + 8);
      }
      EXPECT_GT(TriangleArea(t.vertices(), t.indices()), s.size.x * s.size.y * 0.05f) << "visibly filled";
    }
  }
}

TEST(SpriteTessellatorTest, ConcavePolygonFillsExactlyItsAreaInEitherWindingAndMirrored) {
  // An L shape: 3 of the 4 quarters of a 100 x 100 square.
  std::vector<Vector2> l = {{-50, -50}, {50, -50}, {50, 0}, {0, 0}, {0, 50}, {-50, 50}};
  SpriteTessellator t;
  for (bool reversed : {false, true}) {
    for (float mirror : {1.0f, -1.0f}) {
      std::vector<Vector2> pts = l;
      if (reversed) std::reverse(pts.begin(), pts.end());
      SpriteShape shape;
      shape.kind = SpriteShape::Kind::Polygon;
      shape.points = pts;
      t.Tessellate(OneShape(shape), {0, 0}, {100 * mirror, 100}, 0, Color::white());
      EXPECT_NEAR(TriangleArea(t.vertices(), t.indices()), 7500, 1) << reversed << mirror;
    }
  }
}

TEST(SpriteTessellatorTest, ShapesScaleRotateAndTint) {
  SpriteShape box;
  box.kind = SpriteShape::Kind::RoundedRect;
  box.size = {100, 100};
  box.color = Color(1, 0, 0, 1);
  SpriteTessellator t;
  t.Tessellate(OneShape(box), {10, 20}, {200, 50}, 90, Color(1, 1, 1, 0.5f));
  EXPECT_NEAR(TriangleArea(t.vertices(), t.indices()), 200 * 50, 1);
  float maxY = -1e9f;
  for (const Vertex2D& v : t.vertices()) maxY = std::max(maxY, v.position.y);
  EXPECT_NEAR(maxY, 20 + 100, 0.01f) << "turned a quarter: the long side stands up";
  EXPECT_EQ(t.vertices()[0].color, Color(1, 0, 0, 0.5f));

  // A stroked ring covers the band between the two circles.
  SpriteShape ring;
  ring.kind = SpriteShape::Kind::Ellipse;
  ring.size = {100, 100};
  ring.strokeWidth = 10;
  t.Tessellate(OneShape(ring), {0, 0}, {100, 100}, 0, Color::white());
  const float band = 3.14159f * (50 * 50 - 40 * 40);
  EXPECT_NEAR(TriangleArea(t.vertices(), t.indices()), band, band * 0.03f);

  // Stretched panels keep round corners: the radius follows the shorter side.
  SpriteShape panel = box;
  panel.radius = 20;
  t.Tessellate(OneShape(panel), {0, 0}, {400, 100}, 0, Color::white());
  const float cornerLoss = (4 - 3.14159f) * 20 * 20;
  EXPECT_NEAR(TriangleArea(t.vertices(), t.indices()), 400 * 100 - cornerLoss, 30);

  SpriteShape label;
  label.kind = SpriteShape::Kind::Label;
  label.text = "3";
  label.fontSize = 40;
  label.centre = {10, 0};
  const Sprite badge = OneShape(label);  // labels view the sprite's text
  t.Tessellate(badge, {100, 100}, {50, 50}, 0, Color::white());
  ASSERT_EQ(t.labels().size(), 1u);
  EXPECT_EQ(t.labels()[0].text, "3");
  EXPECT_FLOAT_EQ(t.labels()[0].fontSize, 20);
  EXPECT_FLOAT_EQ(t.labels()[0].centre.x, 105);
}

TEST(SpriteTessellatorTest, DegenerateInputGivesNoTriangles) {
  SpriteShape line;
  line.kind = SpriteShape::Kind::Polygon;
  line.points = {{0, 0}, {10, 10}, {20, 20}, {30, 30}};  // collinear
  SpriteTessellator t;
  t.Tessellate(OneShape(line), {0, 0}, {100, 100}, 0, Color::white());
  EXPECT_NEAR(TriangleArea(t.vertices(), t.indices()), 0, 1e-3f);
  Sprite empty = OneShape(line);
  empty.size = {0, 0};
  t.Tessellate(empty, {0, 0}, {100, 100}, 0, Color::white());
  EXPECT_TRUE(t.vertices().empty());
}

TEST(TextLayoutTest, WrapsAtBlanksBreaksAtNewlinesAndAligns) {
  RecordingRenderer metric;  // 0.5 x font size per character, lines one font size high
  TextLayout layout;
  TextStyle style;
  style.fontSize = 20;
  style.box = {0, 0, 100, 200};  // ten characters per line
  const TextRun runs[] = {{"Helaas. Op slot!! \nNog 3 sterren nodig", Color::white(), false}};
  layout.Layout(runs, style, metric);
  std::vector<std::string> pieces;
  for (const auto& p : layout.pieces()) pieces.emplace_back(p.text);
  EXPECT_EQ(pieces, (std::vector<std::string>{"Helaas. Op", "slot!!", "Nog 3", "sterren", "nodig"}))
      << "a line of exactly the box width fits";
  EXPECT_EQ(layout.lineCount(), 5);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.y, 180) << "first line at the top of the box";
  EXPECT_FLOAT_EQ(layout.pieces()[1].position.y, 160);

  style.alignment = TextAnchor::MiddleCenter;
  const TextRun one[] = {{"Goed.", Color::green(), true}};
  layout.Layout(one, style, metric);
  ASSERT_EQ(layout.pieces().size(), 1u);
  EXPECT_FLOAT_EQ(layout.pieces()[0].width, 5 * 20 * 0.6f);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.x, (100 - 60) / 2.0f);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.y, 90);
  EXPECT_FLOAT_EQ(layout.endPosition().x, 80);

  style.alignment = TextAnchor::LowerRight;
  layout.Layout(one, style, metric);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.x, 40);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.y, 0);
}

TEST(TextLayoutTest, AWordAcrossRunsMovesWholeAndLongWordsStandAlone) {
  RecordingRenderer metric;
  TextLayout layout;
  TextStyle style;
  style.fontSize = 20;
  style.box = {0, 0, 100, 100};
  const TextRun runs[] = {{"ab cdefg", Color::white(), false},
                          {"hij", Color::red(), false},
                          {" eenheel-lang-woord x", Color::white(), false}};
  layout.Layout(runs, style, metric);
  ASSERT_GE(layout.pieces().size(), 4u);
  EXPECT_EQ(layout.pieces()[0].text, "ab");
  EXPECT_EQ(layout.pieces()[1].text, "cdefg");
  EXPECT_EQ(layout.pieces()[2].text, "hij");
  EXPECT_EQ(layout.pieces()[1].position.y, layout.pieces()[2].position.y) << "one word stays on one line";
  EXPECT_EQ(layout.pieces()[3].text, "eenheel-lang-woord");
  EXPECT_GT(layout.pieces()[3].width, 100) << "too long for the box: alone on its line, not cut";

  style.wrap = false;
  layout.Layout(runs, style, metric);
  EXPECT_EQ(layout.lineCount(), 1);
  const TextRun typed[] = {{"ab ", Color::white(), false}};
  layout.Layout(typed, style, metric);
  EXPECT_FLOAT_EQ(layout.endPosition().x, 30) << "a caret stands after trailing blanks";
}
