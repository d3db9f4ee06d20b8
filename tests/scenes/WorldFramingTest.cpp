// Every world's map framed into the screen that the header and the question line leave
// free, on a phone held upright and sideways: measured through the main camera once it
// rests, as the player sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/map/CameraFraming.h"
#include "rules/level/Levels.h"
#include "rules/map/MapAsset.h"
#include "rules/map/WorldFrame.h"
#include "scenes/GamePlayFixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

struct WorldFraming : GamePlay, ::testing::WithParamInterface<Shape> {
  Box2 OnScreen(const Box2& area) const {
    const Vector2 a = inject->WorldToScreen({area.minX, area.minY, 0});
    const Vector2 b = inject->WorldToScreen({area.maxX, area.maxY, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  Box2 Covering(const std::string& name) {
    const UI::ScreenBox s = Object(name).GetComponent<UI::Graphic>()->screenBox();
    return {s.centre.x - s.size.x / 2, s.centre.y - s.size.y / 2, s.centre.x + s.size.x / 2,
            s.centre.y + s.size.y / 2};
  }
};

bool Overlap(const Box2& a, const Box2& b, float slack) {
  return a.minX < b.maxX - slack && b.minX < a.maxX - slack && a.minY < b.maxY - slack &&
         b.minY < a.maxY - slack;
}

// A level that plays on the world's map (the placeholder world shares the country's map).
const LevelEntry* LevelOnMap(const WorldDef& world) {
  for (const WorldDef& other : Levels::AvailableWorlds()) {
    if (other.map != world.map) continue;
    const std::vector<const LevelEntry*> levels = Levels::GetLevelsOfWorld(other.worldIndex);
    if (!levels.empty()) return levels.front();
  }
  return nullptr;
}

TEST_P(WorldFraming, EachWorldFillsTheFreeScreenTouchingTwoOppositeEdges) {
  const MapAsset asset = MapAsset::Load(AssetPath());
  ASSERT_FALSE(asset.IsEmpty());
  std::printf("%-10s %-6s %-18s %8s %8s %s\n", "shape", "world", "map", "covers", "fills", "touches");
  for (const WorldDef& world : Levels::AvailableWorlds()) {
    SCOPED_TRACE("world " + std::to_string(world.worldIndex));
    const LevelEntry* levelDef = LevelOnMap(world);
    ASSERT_NE(levelDef, nullptr);
    SetUp();
    drawEveryFrame = false;  // sixteen worlds: the last frame of each wait is drawn
    engine->screen() = {GetParam().width, GetParam().height, 1};
    Open(levelDef->id);
    Step(10);
    const std::optional<Box2> area = WorldArea(asset, world.map);
    ASSERT_TRUE(area.has_value());
    const Box2 shown = OnScreen(*area);
    const Box2 screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};

    // Clear of the panels and inside the screen.
    for (const char* panel : {"UIHeader", "UIQuestions"}) {
      EXPECT_FALSE(Overlap(shown, Covering(panel), 1)) << panel << " covers the world";
    }
    EXPECT_GE(shown.minX, screen.minX - 1);
    EXPECT_GE(shown.minY, screen.minY - 1);
    EXPECT_LE(shown.maxX, screen.maxX + 1);
    EXPECT_LE(shown.maxY, screen.maxY + 1);

    // As large as it fits: against two opposite edges of the free part (the margin kept
    // for the markers' pictures aside).
    auto* framing = Find("Main Camera")->GetComponent<CameraFraming>();
    ASSERT_NE(framing, nullptr);
    const Box2 free = framing->FreeArea(*area);
    const float m = framing->margin;
    const bool acrossWidth = shown.width() >= free.width() * (1 - 2 * m) - 2;
    const bool acrossHeight = shown.height() >= free.height() * (1 - 2 * m) - 2;
    EXPECT_TRUE(acrossWidth || acrossHeight) << "shown " << shown.width() << " x " << shown.height()
                                             << " in free " << free.width() << " x " << free.height();
    // Centred in the free part, no empty quarter on one side (where the canvas ends, the
    // camera may stand a little off the centre).
    EXPECT_LE(std::fabs((shown.minX - free.minX) - (free.maxX - shown.maxX)), free.width() * 0.15f + 2);
    EXPECT_LE(std::fabs((shown.minY - free.minY) - (free.maxY - shown.maxY)), free.height() * 0.15f + 2);
    const float covers = shown.width() * shown.height() / (free.width() * free.height());
    std::printf("%-10s %-6d %-18s %7.0f%% %7.0f%% %s\n", GetParam().name, world.worldIndex,
                ToString(world.map).c_str(), covers * 100,
                std::max(shown.width() / free.width(), shown.height() / free.height()) * 100,
                acrossWidth ? "left and right" : "top and bottom");
  }
}

// A phone turned in play: the world is framed anew for the sideways screen.
TEST_F(GamePlay, ATurnedScreenFramesTheWorldAgain) {
  Open({14, 1});
  Start();
  engine->screen() = {960, 540, 1};
  Wait(1);
  const MapAsset asset = MapAsset::Load(AssetPath());
  const Box2 area = *WorldArea(asset, MapName::LIMBURG_MAP);
  const Vector2 low = inject->WorldToScreen({area.minX, area.minY, 0});
  const Vector2 high = inject->WorldToScreen({area.maxX, area.maxY, 0});
  auto* framing = Find("Main Camera")->GetComponent<CameraFraming>();
  const Box2 free = framing->FreeArea(area);
  EXPECT_LT(free.maxX, 960) << "the column on the right is left free";
  EXPECT_NEAR(high.y - low.y, free.height() * (1 - 2 * framing->margin), 2)
      << "tall Limburg fills the height";
  EXPECT_GE(low.y, free.minY - 1);
  EXPECT_LE(high.x, free.maxX + 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldFraming,
                         ::testing::Values(Shape{"portrait", 540, 960}, Shape{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
