#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/input/GestureDetector.h"

namespace {
class FullScreenUI : public EngineSystem, public IUIRaycaster {
 public:
  GameObject* object = nullptr;
  float belowY = 0;  // the UI covers the screen below this height
  GameObject* RaycastUI(Vector2 p) const override { return p.y < belowY ? object : nullptr; }
};

struct GestureTest : InputScene {
  GestureDetector* detector = nullptr;
  std::vector<std::string> reports;

  void SetUp() override {
    InputScene::SetUp();
    detector = &camera->gameObject().AddComponent<GestureDetector>();
    detector->onTap.AddListener([this](Vector2 p) { reports.push_back("tap " + ToString(p)); });
    detector->onSwipe.AddListener([this](Vector2 d) { reports.push_back("swipe " + ToString(d)); });
    detector->onPinch.AddListener([this](float a, float b) {
      reports.push_back("pinch " + ToString(Vector2{a, b}));
    });
    detector->onSwipeEnd.AddListener([this](Vector2 v) { flings.push_back(v); });
  }
  std::vector<Vector2> flings;
  using Strings = std::vector<std::string>;
};
}  // namespace

TEST_F(GestureTest, ShortStillPressTaps) {
  inject->Tap({100, 200});
  EXPECT_EQ(reports, (Strings{"tap (100.0, 200.0)"}));

  // Too long a press is no tap; neither is one that moved out of the tap slop.
  reports.clear();
  inject->Press({100, 200});
  inject->Step(40);
  inject->Release({100, 200});
  inject->Step();
  EXPECT_TRUE(reports.empty());
  inject->Press({100, 200});
  inject->Step();
  inject->MoveTo({105, 205});  // within the slop: still a tap
  inject->Step();
  inject->Release({105, 205});
  inject->Step();
  EXPECT_EQ(reports, (Strings{"tap (105.0, 205.0)"}));
}

TEST_F(GestureTest, SwipeReportsTheMovementSinceTheLastReport) {
  inject->DragPath({{100, 100}, {110, 100}, {130, 90}, {135, 80}, {135, 80}});
  // The first report covers everything since the press, then each frame's movement.
  EXPECT_EQ(reports, (Strings{"swipe (30.0, -10.0)", "swipe (5.0, -10.0)"}));
}

// A swipe let go while moving reports its speed; one that rested first, or a tap, does not.
TEST_F(GestureTest, ASwipeLetGoInMotionReportsItsSpeed) {
  inject->Drag({100, 100}, {100, 400}, 6);  // 50 pixels a frame at 60 frames a second
  ASSERT_EQ(flings.size(), 1u);
  EXPECT_NEAR(flings[0].x, 0, 1e-3f);
  EXPECT_GT(flings[0].y, 2000);
  EXPECT_LT(flings[0].y, 3100);
  flings.clear();
  inject->Drag({100, 100}, {100, 400}, 6);
  inject->Press({100, 400});
  inject->Step();
  inject->Release({100, 400});
  inject->Step();
  EXPECT_EQ(flings.size(), 1u) << "the tap after it is no fling";
  flings.clear();
  inject->Press({100, 100});
  inject->Step();
  inject->MoveTo({100, 300});
  inject->Step(20);  // holds still a third of a second
  inject->Release({100, 300});
  inject->Step();
  EXPECT_TRUE(flings.empty());
}

TEST_F(GestureTest, TwoFingersPinchWithOldAndNewDistance) {
  inject->TouchBegin(1, {100, 100});
  inject->TouchBegin(2, {200, 100});
  inject->Step();
  inject->TouchMove(2, {250, 100});
  inject->Step();
  inject->TouchMove(1, {150, 100});
  inject->TouchMove(2, {350, 100});
  inject->Step();
  inject->TouchMove(1, {200, 100});  // both moved, same distance: nothing to report
  inject->TouchMove(2, {400, 100});
  inject->Step();
  inject->TouchEnd(2, {400, 100});
  inject->Step();
  // The finger left over pans from where it is, and never taps.
  inject->TouchMove(1, {240, 100});
  inject->Step();
  inject->TouchEnd(1, {240, 100});
  inject->Step();
  EXPECT_EQ(reports, (Strings{"pinch (100.0, 150.0)", "pinch (150.0, 200.0)", "swipe (40.0, 0.0)"}));
}

TEST_F(GestureTest, WheelIsAPinchOfFortyPixelsPerStep) {
  struct Case {
    float steps;
    float change;
  } cases[] = {{1, 40}, {-1, -40}, {2.5f, 100}, {-20, -800}};
  for (const Case& c : cases) {
    float from = 0, to = 0;
    int calls = 0;
    auto id = detector->onPinch.AddListener([&](float a, float b) {
      from = a;
      to = b;
      ++calls;
    });
    inject->Wheel(c.steps);
    inject->Step();
    detector->onPinch.RemoveListener(id);
    EXPECT_EQ(calls, 1) << c.steps;
    EXPECT_FLOAT_EQ(to - from, c.change) << c.steps;
    EXPECT_GE(to, 0) << c.steps;
  }
}

TEST_F(GestureTest, SwitchedOffDetectorReportsNothing) {
  detector->setEnabled(false);
  inject->Tap({100, 100});
  inject->DragPath({{100, 100}, {200, 100}, {300, 100}});
  inject->Wheel(1);
  inject->Step();
  EXPECT_TRUE(reports.empty());

  // Switched on in the middle of a drag: the held finger is not picked up half-way.
  inject->Press({100, 100});
  inject->Step();
  detector->setEnabled(true);
  inject->MoveTo({200, 100});
  inject->Step();
  inject->Release({200, 100});
  inject->Step();
  EXPECT_TRUE(reports.empty());
  inject->Tap({100, 100});
  EXPECT_EQ(reports, (Strings{"tap (100.0, 100.0)"}));
}

TEST_F(GestureTest, GesturesStartingOnTheUIAreNotTheMaps) {
  auto& ui = engine.AddSystem<FullScreenUI>();
  auto& panel = scene->CreateUIObject("panel");
  ui.object = &panel;
  ui.belowY = 300;
  inject->DragPath({{100, 100}, {100, 200}, {100, 400}});
  inject->Tap({100, 100});
  inject->MoveTo({100, 100});
  inject->Wheel(1);
  inject->Step();
  EXPECT_TRUE(reports.empty());
  // Starting above the UI the same drag pans, also where it crosses the UI.
  inject->DragPath({{100, 400}, {100, 200}});
  EXPECT_EQ(reports, (Strings{"swipe (0.0, -200.0)"}));
}
