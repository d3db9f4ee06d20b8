#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "components/map/BaseMapButton.h"
#include "components/map/CameraHandler.h"
#include "components/map/CanvasBlock.h"
#include "components/map/EditHooks.h"
#include "components/map/Helper.h"
#include "components/map/InputController.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerTemplate.h"
#include "components/map/PanAndZoomButton.h"
#include "components/map/SpriteDetector.h"
#include "components/map/SwipeManager.h"
#include "components/map/TouchReceiver.h"
#include "components/map/ZoTouchButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PlaneCollider3D.h"
#include "support/LogCapture.h"

namespace {
class FakeEditManager : public EditManagerBase {
 public:
  void Init(LevelDef&, Questionnaire*, Transform*, MapControl*) override {}
  std::vector<MarkerControl*> selected;
  void OnMarkerSelected(MarkerControl& marker) override { selected.push_back(&marker); }
};

struct InputScene : MapScene {
  Prefab markerTemplate = MakeMarkerTemplate();

  MarkerControl& Marker(const std::string& name, Vector3 at) {
    auto& holder = scene->CreateGameObject(name + "_holder");
    holder.SetActive(false);
    GameObject& m = Instantiate(markerTemplate, *scene, &holder.transform());
    m.name = name;
    m.transform().localPosition = at;
    holder.SetActive(true);
    return *m.GetComponent<MarkerControl>();
  }
  // The middle of the pin's head, where a finger would go.
  static Vector3 HeadOf(const MarkerControl& m) {
    return m.marker->GetComponent<CircleCollider2D>()->bounds().center;
  }
};

TEST_F(InputScene, ATapOnAMarkerInPlayChoosesItThroughTheRealInputPath) {
  MarkerEventLog& log = AddGameLevel();
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  Marker("drachten", {-20, -10, 0}).SetInplay(true);
  auto& editor = scene->CreateGameObject("editor").AddComponent<FakeEditManager>();
  dokkum.InitForEdit(editor);
  dokkum.SetInplay(true);
  Step(2);  // icons at start, hit areas fitted

  inject->TapWorld(HeadOf(dokkum));
  ASSERT_EQ(editor.selected.size(), 1u);  // OnMarkerClicked ran
  EXPECT_EQ(editor.selected[0], &dokkum);
  // The touch button's release and the marker's own click both report it.
  ASSERT_EQ(log.events.size(), 2u);
  for (const auto& e : log.events) {
    EXPECT_EQ(e.marker, &dokkum);
    EXPECT_TRUE(e.isTouch);
  }
}

TEST_F(InputScene, AMarkerOutOfPlayIsReportedOnlyByItsTouchButton) {
  MarkerEventLog& log = AddGameLevel();
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  dokkum.SetInplay(false);
  Step(2);
  inject->TapWorld(HeadOf(dokkum));
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].marker, &dokkum);
}

TEST_F(InputScene, AHeldFingerShowsThePressedLookUntilItSlidesOff) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  dokkum.SetInplay(true);
  Step(2);
  auto* touch = dokkum.marker->GetComponent<ZoTouchButton>();
  auto* button = dokkum.marker->GetComponent<MarkerButton>();
  const Vector2 head = inject->WorldToScreen(HeadOf(dokkum));
  inject->Press(head);
  inject->Step(2);
  EXPECT_EQ(touch->CurrentState(), ZoTouchButton::ButtonStates::ButtonPressed);
  EXPECT_TRUE(button->IsTouched);
  inject->MoveTo(head + Vector2{600, 0});
  inject->Step();
  EXPECT_EQ(touch->CurrentState(), ZoTouchButton::ButtonStates::Off);
  EXPECT_FALSE(button->IsTouched);
  inject->Release();
  inject->Step();
}

TEST_F(InputScene, AnEditDragMovesAMarkerWithTheFinger) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  dokkum.CustomizedMarker = true;
  auto& editor = scene->CreateGameObject("editor").AddComponent<FakeEditManager>();
  dokkum.InitForEdit(editor);
  dokkum.SetInplay(true);
  auto& handler = camera->gameObject().AddComponent<CameraHandler>();
  Step(2);
  const Vector3 head = HeadOf(dokkum);
  const Vector2 from = inject->WorldToScreen(head);
  inject->Press(from);
  inject->Step();
  for (int i = 1; i <= 6; ++i) {
    inject->MoveTo(from + Vector2{0, 20.0f * static_cast<float>(i)});
    inject->Step();
    EXPECT_TRUE(handler.PanHeld()) << "the map stays put under a dragged marker";
  }
  // The drag made it the edit selection once, before it moved (a drag is no click).
  EXPECT_EQ(editor.selected, std::vector<MarkerControl*>{&dokkum});
  // Steps of twice the drag threshold: the point taken stayed under the finger all the way,
  // its look's growth included.
  const Vector2 under = inject->WorldToScreen(HeadOf(dokkum));
  EXPECT_NEAR(under.y, from.y + 120, 0.5f);
  EXPECT_NEAR(under.x, from.x, 0.5f);
  inject->Release();
  inject->Step();
  EXPECT_FALSE(handler.PanHeld());
  const Vector3 moved = dokkum.transform().position();
  EXPECT_NEAR(moved.x, 5, 0.05f);
  EXPECT_GT(moved.y, 11);
  EXPECT_EQ(moved.z, 0);
  EXPECT_EQ(editor.selected.size(), 1u);
}

TEST_F(InputScene, CanvasBlockStopsAMarkerDrag) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  auto* button = dokkum.marker->GetComponent<MarkerButton>();
  auto& block = scene->CreateUIObject("block").AddComponent<CanvasBlock>();
  LogCapture log;
  PointerEventData e;
  e.pointerPress = dokkum.marker.get();
  button->IsDragging = true;
  block.OnPointerEnter(e);  // not dragging: left alone
  EXPECT_TRUE(button->IsDragging);
  e.dragging = true;
  block.OnPointerEnter(e);
  EXPECT_FALSE(button->IsDragging);
  block.OnPointerExit(e);
  EXPECT_TRUE(log.Contains("Mouse Enter CanvasBlock"));
  EXPECT_TRUE(log.Contains("Canvas Block markerButton"));
  EXPECT_TRUE(log.Contains("Mouse Exit CanvasBlock"));
}

TEST_F(InputScene, TouchReceiverFollowsOneFingerOnTheMapBackground) {
  auto& plane = scene->CreateGameObject("map plane").AddComponent<PlaneCollider3D>();
  plane.size = {400, 400};
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  auto& receiver = camera->gameObject().AddComponent<TouchReceiver>();
  Step(2);
  LogCapture log;

  inject->TouchBegin(1, {100, 100});
  inject->TouchBegin(2, {200, 200});
  inject->Step();
  EXPECT_FALSE(receiver.touch3ddetected);  // two fingers: nothing
  inject->TouchEnd(1, {100, 100});
  inject->TouchEnd(2, {200, 200});
  inject->Step(2);

  inject->TouchBegin(3, {100, 100});
  inject->Step();
  EXPECT_TRUE(receiver.touch3ddetected);
  EXPECT_EQ(receiver.panFingerId, inject->input().GetTouch(0).fingerId);
  EXPECT_TRUE(log.Contains("touch3ddetected"));
  EXPECT_TRUE(log.Contains("began touch detected with id " + std::to_string(receiver.panFingerId)));
  inject->TouchEnd(3, {100, 100});
  inject->Step();
  EXPECT_FALSE(receiver.touch3ddetected);
  EXPECT_EQ(receiver.panFingerId, -1);

  receiver.panFingerId = 5;
  inject->TouchBegin(4, inject->WorldToScreen(HeadOf(dokkum)));
  inject->Step();
  EXPECT_EQ(receiver.panFingerId, -1);  // on a marker
  inject->TouchEnd(4, inject->WorldToScreen(HeadOf(dokkum)));
  inject->Step();
}

TEST_F(InputScene, SwipeDirectionsByTheAngleToStraightUp) {
  struct Case {
    Vector2 swipe;
    SwipeDirection expected;
  };
  const Case cases[] = {
      {{0, 1}, SwipeDirection::Up},          {{-0.3f, 1}, SwipeDirection::Up},
      {{1, 1}, SwipeDirection::UpRight},     {{-1, 1}, SwipeDirection::UpLeft},
      {{1, 0}, SwipeDirection::Right},       {{-1, 0}, SwipeDirection::Left},
      {{1, -1}, SwipeDirection::DownRight},  {{-1, -1}, SwipeDirection::DownLeft},
      {{0.01f, -1}, SwipeDirection::Down},   {{-0.01f, -1}, SwipeDirection::Down},
      {{0, -1}, SwipeDirection::None},       {{0, 0}, SwipeDirection::None},
      {{1, 0.42f}, SwipeDirection::UpRight},  // 67.2 degrees
      {{1, 0.40f}, SwipeDirection::Right},    // 68.2 degrees
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwipeManager::GetSwipeDirection(c.swipe), c.expected) << c.swipe.x << "," << c.swipe.y;
  }
}

TEST_F(InputScene, InputControllerLogsSwipesByDirection) {
  auto& o = scene->CreateGameObject("swipes");
  o.AddComponent<SwipeManager>();
  auto& controller = o.AddComponent<InputController>();
  Step();
  LogCapture log;
  const std::pair<SwipeDirection, const char*> cases[] = {
      {SwipeDirection::Up, "move up"},       {SwipeDirection::UpRight, "move up"},
      {SwipeDirection::Right, "move right"}, {SwipeDirection::DownRight, "move right"},
      {SwipeDirection::Down, "move down"},   {SwipeDirection::DownLeft, "move down"},
      {SwipeDirection::Left, "move left"},   {SwipeDirection::UpLeft, "move left"},
  };
  for (const auto& [direction, line] : cases) {
    log.Clear();
    SwipeAction action;
    action.direction = direction;
    controller.OnSwipe(action);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, line);
  }
  log.Clear();
  controller.OnSwipe(SwipeAction{});
  EXPECT_TRUE(log.Lines().empty());

  inject->Drag({300, 900}, {700, 900}, 8);  // a real swipe reaches it through the manager
  EXPECT_TRUE(log.Contains("move right"));
}

TEST_F(InputScene, SwipeManagerReportsALongPressOnceWhileHeld) {
  auto& swipes = scene->CreateGameObject("swipes").AddComponent<SwipeManager>();
  int longPresses = 0, swipesSeen = 0;
  swipes.onLongPress.AddListener([&](const SwipeAction& a) {
    ++longPresses;
    EXPECT_TRUE(a.longPress);
  });
  swipes.onSwipe.AddListener([&](const SwipeAction&) { ++swipesSeen; });
  inject->Press({300, 300});
  Wait(1);
  inject->Release();
  inject->Step(2);
  EXPECT_EQ(longPresses, 1);
  EXPECT_EQ(swipesSeen, 0);
}

TEST_F(InputScene, MouseAxesThroughTheHelper) {
  inject->input().MouseMove({100, 100});
  inject->Step();
  inject->input().MouseMove({130, 80});
  inject->Step();
  EXPECT_FLOAT_EQ(Helper::GetMouseAxis(engine, MouseAxis::x), 3);
  EXPECT_FLOAT_EQ(Helper::GetMouseAxis(engine, MouseAxis::y), -2);
  EXPECT_EQ(Helper::GetMouseAxis(engine, static_cast<MouseAxis>(7)), 0);
}

TEST_F(InputScene, MapBackgroundClickGivesItsWorldPosition) {
  auto& background = scene->CreateGameObject("base map");
  background.AddComponent<BoxCollider2D>().size = {400, 400};
  auto& button = background.AddComponent<BaseMapButton>();
  background.AddComponent<SpriteDetector>();
  std::vector<Vector3> clicks;
  button.ButtonClicked.AddListener([&](float x, float y, float z) { clicks.push_back({x, y, z}); });
  LogCapture log;
  inject->TapWorld({12, -8, 0});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0].x, 12, 0.05f);
  EXPECT_NEAR(clicks[0].y, -8, 0.05f);
  EXPECT_TRUE(log.Contains("Clicked: base map"));
}

TEST_F(InputScene, DragSurfaceReportsWorldDeltas) {
  auto& surface = scene->CreateUIObject("pan surface").AddComponent<PanAndZoomButton>();
  std::vector<Vector3> starts, deltas;
  surface.onStartTouch.AddListener([&](Vector3 p) { starts.push_back(p); });
  surface.onSwipe.AddListener([&](Vector3 d) { deltas.push_back(d); });
  LogCapture log;
  PointerEventData e;
  e.worldPosition = {1, 2, 0};
  surface.OnPointerDown(e);
  EXPECT_FALSE(surface.isTouching());
  surface.OnBeginDrag(e);
  EXPECT_TRUE(surface.isTouching());
  surface.OnDrag(e);  // no movement: nothing
  e.worldPosition = {4, 0, 0};
  surface.OnDrag(e);
  surface.OnEndDrag(e);
  EXPECT_TRUE(surface.isTouching());
  EXPECT_EQ(starts, std::vector<Vector3>{Vector3(1, 2, 0)});
  EXPECT_EQ(deltas, std::vector<Vector3>{Vector3(3, -2, 0)});
  EXPECT_EQ(log.Lines().size(), 5u);
}
}  // namespace
