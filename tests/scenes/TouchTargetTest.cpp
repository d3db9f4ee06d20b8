// Taps that land: every place a point-at level asks answers to a tap at its point and
// around it, through the real input path (the event system's hit test on the screen point
// where the main camera shows the place), in every world, upright and sideways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/EventSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "rules/level/Levels.h"
#include "scenes/GamePlayFixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

struct TouchTargets : GamePlay, ::testing::WithParamInterface<Shape> {
  std::vector<MarkerControl*> InPlay() const {
    std::vector<MarkerControl*> out;
    for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
      MarkerControl* m = ref.get();
      if (m && m->inplay() && m->gameObject().activeInHierarchy()) out.push_back(m);
    }
    return out;
  }
  MarkerControl* HitAt(Vector2 screen) {
    const EventSystem::Hit hit = engine->GetSystem<EventSystem>()->Raycast(screen);
    return hit.object && !hit.ui ? hit.object->GetComponentInParent<MarkerControl>() : nullptr;
  }
  // A pin (or other small picture) drawn under the screen point.
  bool SmallPictureUnder(const MarkerControl& m, Vector2 screen) const {
    if (m.type == MarkerType::WATER || m.type == MarkerType::REGION) return false;
    const auto* collider = m.marker->GetComponent<CircleCollider2D>();
    Vector3 world;
    return collider && Camera::main(*engine)->ScreenPointToPlane(screen, world) &&
           collider->OverlapPoint(world.xy());
  }
};

// For every asked place of every point-at level: a tap at its point and 20 around it; and
// a tap on a town's pin drawn over a lake's (or region's) circle is the town's, the area
// only getting it where its own point lies under the pin.
TEST_P(TouchTargets, EveryAskedPlaceAnswersAtItsPointAndAroundItAndNoCircleHidesAPin) {
  std::printf("%-10s %-6s %6s %8s %8s\n", "shape", "level", "places", "samples", "own");
  int heads = 0;
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    const LevelEntry* levelDef = &level;
    if (levelDef->questionType != QuestionType::AANWIJZEN) continue;
    SCOPED_TRACE("level " + levelDef->id.ToString());
    SetUp();
    drawEveryFrame = false;  // many levels: the last frame of each wait is drawn
    engine->screen() = {GetParam().width, GetParam().height, 1};
    Open(levelDef->id);
    Start();
    Step(5);
    const std::vector<MarkerControl*> places = InPlay();
    ASSERT_FALSE(places.empty());
    int samples = 0, own = 0;
    for (MarkerControl* m : places) {
      const Vector2 at = ScreenOf(*m);
      MarkerControl* onPoint = HitAt(at);
      ASSERT_EQ(onPoint, m) << m->gameObject().name << ": a tap at its point answers for "
                            << (onPoint ? onPoint->gameObject().name : std::string("nothing"));
      // Two rings inside the 44 x 44 points around the place.
      for (int i = 0; i < 20; ++i) {
        const float radius = i < 10 ? 10.0f : 20.0f;
        const float angle = static_cast<float>(i) * 0.6283185f + (i < 10 ? 0 : 0.314f);
        const Vector2 tap = at + Vector2{std::cos(angle), std::sin(angle)} * radius;
        MarkerControl* got = HitAt(tap);
        ++samples;
        if (got == m) {
          ++own;
          continue;
        }
        ASSERT_NE(got, nullptr) << m->gameObject().name << ": nothing answers " << radius
                                << " points from it";
        // Another place only when it stands nearer, or when its pin is drawn right there.
        const float mine = (tap - at).magnitude();
        const float theirs = (tap - ScreenOf(*got)).magnitude();
        EXPECT_TRUE(got->inplay() && (theirs < mine || SmallPictureUnder(*got, tap)))
            << m->gameObject().name << ": a tap " << radius << " points away answers for "
            << got->gameObject().name << " (" << theirs << " points from it)";
      }
      // The middle of a town's pin.
      if (m->type != MarkerType::PLACE) continue;
      const Vector2 head = inject->WorldToScreen(m->marker->GetComponent<SpriteRenderer>()->centre());
      MarkerControl* got = HitAt(head);
      if (got == m || !got) continue;
      ++heads;
      // Another town's point or pin may stand nearer; an area only with its own point.
      if (got->type == MarkerType::WATER || got->type == MarkerType::REGION) {
        EXPECT_LE((ScreenOf(*got) - head).magnitude(), 8.01f)
            << m->gameObject().name << "'s pin is hidden by the circle of " << got->gameObject().name;
        std::printf("  the point of %s lies on the pin of %s\n", got->gameObject().name.c_str(),
                    m->gameObject().name.c_str());
      }
    }
    std::printf("%-10s %-6s %6zu %8d %7.0f%%\n", GetParam().name, levelDef->id.ToString().c_str(),
                places.size(), samples, 100.0 * own / samples);
  }
  std::printf("%s: %d pin heads answered for a neighbour\n", GetParam().name, heads);
}

// A point-at level of every world played to its end by tapping exactly at each asked
// place's point (the tables above cover every level's places; upright only, they cover
// the sideways screen too).
TEST_P(TouchTargets, EveryWorldsPointAtLevelPlaysToItsEndByTappingThePlacesPoints) {
  if (GetParam().width > GetParam().height) GTEST_SKIP() << "played upright only";
  std::vector<int32_t> worlds;
  for (const LevelEntry& level : Levels::AvailableLevels()) {
    if (level.questionType != QuestionType::AANWIJZEN ||
        std::find(worlds.begin(), worlds.end(), level.id.world) != worlds.end())
      continue;
    worlds.push_back(level.id.world);
    SCOPED_TRACE("level " + level.id.ToString());
    SetUp();
    drawEveryFrame = false;  // many levels: the last frame of each wait is drawn
    engine->screen() = {GetParam().width, GetParam().height, 1};
    Open(level.id);
    Start();
    int asked = 0;
    while (WaitForQuestion()) {
      MarkerControl* marker = AskedMarker();
      ASSERT_NE(marker, nullptr);
      inject->Tap(ScreenOf(*marker));
      Step();
      ASSERT_EQ(Panel("UIQuestions").subText->text, "Goed.") << marker->gameObject().name;
      ASSERT_LT(++asked, 100);
    }
    ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
    EXPECT_EQ(quiz->GetQuestionnaire()->GetCorrect(), asked);
    EXPECT_EQ(quiz->GetQuestionnaire()->GetAttempts(), asked);
  }
  EXPECT_EQ(worlds.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouchTargets,
                         ::testing::Values(Shape{"portrait", 540, 960}, Shape{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
