/*
 * Checks how CameraHandler turns zoom, aim, gestures and a follow target into a camera view, and
 * how MapControl steers it towards a map. SetUp puts a gesture detector and the handler on the
 * scene's camera at zoom 20, the figure behind the swipe and pinch results. The setters store what
 * they are given; limits and the camera's own position follow in the next frame, so a test calls
 * Step before it reads those. Moves and zooms with a duration need Wait to run out, with a little
 * extra time for the last frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MapSceneFixture.h"
#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/input/GestureDetector.h"
#include "engine/physics/PlaneCollider3D.h"
#include "support/LogCapture.h"

namespace {
struct CameraScene : MapScene {
  CameraHandler* handler = nullptr;
  GestureDetector* gestures = nullptr;

  void SetUp() override {
    MapScene::SetUp();
    gestures = &camera->gameObject().AddComponent<GestureDetector>();
    handler = &camera->gameObject().AddComponent<CameraHandler>();
    handler->setZoom(20);
  }

  void UseScreen(int width, int height) {
    engine.screen().width = width;
    engine.screen().height = height;
  }
  // The visible area at the map plane as the camera itself works it out.
  Vector2 Visible() const { return camera->VisibleSizeAt(0); }

  // Builds a map object with its picture as a child. It stays inactive until name, zoom, offset
  // and picture are in place, since MapControl reads its name and may hide the picture as it is
  // set up.
  GameObject& Map(const std::string& name, float targetZoom = 30, Vector2 offset = {}) {
    auto& o = scene->CreateGameObject(name);
    o.SetActive(false);
    o.tag = "Map";
    auto& control = o.AddComponent<MapControl>();
    control.targetZoom = targetZoom;
    control.targetOffset = offset;
    auto& picture = scene->CreateGameObject("map", &o.transform());
    control.map = picture.ref();
    o.SetActive(true);
    return o;
  }
};

TEST_F(CameraScene, PinchBelowEpsilonLeavesTheZoom) {
  struct Case {
    float oldDistance, newDistance, zoomChange;
  };
  // The zoom changes by a hundredth of the change in finger distance, so 100 to 300 adds 200 / 100
  // = 2. Changes smaller than 0.01 are dropped: 0.0099 would otherwise add 0.000099, well above
  // the tolerance of 3e-6, which is itself just over one float step near 20.
  const Case cases[] = {{0, 0.0099f, 0}, {0, 0.01f, 0.0001f}, {1, 0.98f, -0.0002f}, {100, 300, 2}};
  for (const Case& c : cases) {
    handler->setZoom(20);
    handler->OnPinch(c.oldDistance, c.newDistance);
    EXPECT_NEAR(handler->zoom(), 20 + c.zoomChange, 3e-6) << c.oldDistance << " -> " << c.newDistance;
  }
}

TEST_F(CameraScene, FieldOfViewShowsCanvasHeightOverZoomOnTheLongerSide) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1080, 1920}, Case{1920, 1080}, Case{1000, 1000}}) {
    UseScreen(c.width, c.height);
    handler->setZoom(16);
    Step();
    const Vector2 visible = Visible();
    const float longer = std::max(visible.x, visible.y);
    EXPECT_NEAR(longer, handler->canvasHeight / 16, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(handler->viewSize().x, visible.x, 1e-3);
    EXPECT_NEAR(handler->viewSize().y, visible.y, 1e-3);
  }
  // The zoom of 16 is still in force from the loop; only the screen changes, and one frame is
  // enough for the handler to fit the view to it. In landscape the width is the longer side.
  UseScreen(1920, 1080);
  Step();
  EXPECT_NEAR(handler->viewSize().x, handler->canvasHeight / 16, 1e-3);
}

TEST_F(CameraScene, ZoomOutsideTheBoundsIsPulledBackNextFrame) {
  // The setter lets 200 through unchanged; the limit of 85 is applied by the frame update.
  handler->setZoom(200);
  EXPECT_EQ(handler->zoom(), 200);
  Step();
  EXPECT_EQ(handler->zoom(), 85);

  // The target of 1 lies below the lower bound, so the zoom runs down from 85 and ends at exactly
  // 10.
  handler->ZoomCameraTo(1, 0.5f);
  Wait(0.5f);
  Step();
  EXPECT_LT(handler->zoom(), 85);
  Wait(0.1f);
  EXPECT_EQ(handler->zoom(), 10);
}

TEST_F(CameraScene, AimPointStaysInsideTheCanvasEachAxisAlone) {
  Step();
  const float dx = handler->viewSize().x / 2, dy = handler->viewSize().y / 2;
  // The canvas reaches 200 units from the centre on each side, and the view's edge must not pass
  // it. The aim therefore stops half a view short: at 200 - dx on the right and at -(200 - dy) at
  // the bottom.
  handler->setAim({1000, -1000});
  Step();
  EXPECT_NEAR(handler->aim().x, 200 - dx, 1e-3);
  EXPECT_NEAR(handler->aim().y, dy - 200, 1e-3);
  const Vector3 at = camera->transform().position();
  EXPECT_NEAR(at.x, 200 - dx, 1e-3);
  EXPECT_EQ(at.z, -100);

  handler->setAim({3, 4});
  Step();
  EXPECT_EQ(handler->aim(), Vector2(3, 4));
}

TEST_F(CameraScene, SwipePansAgainstTheFingerExceptInFollowMode) {
  Step();
  // The aim moves by the swipe divided by the zoom, times 0.2, with the sign turned round: 100 /
  // 20 * 0.2 = 1 to the left and 0.5 up.
  handler->OnSwipe({100, -50});
  EXPECT_NEAR(handler->aim().x, -100.0f / 20 * 0.2f, 1e-5);
  EXPECT_NEAR(handler->aim().y, 50.0f / 20 * 0.2f, 1e-5);

  handler->setAim({});
  handler->setFollowMode(true);
  handler->OnSwipe({100, -50});
  EXPECT_EQ(handler->aim(), Vector2());
  handler->OnPinch(0, 100);  // pinches still zoom
  EXPECT_NEAR(handler->zoom(), 21, 1e-5);
}

TEST_F(CameraScene, AFingerDraggingOverTheMapPansTheCamera) {
  Step();
  // By the swipe rule 200 pixels at zoom 20 make about 2 units; the test asks only for a clear
  // move to the left and none up or down.
  inject->Drag({500, 900}, {700, 900}, 10);
  EXPECT_LT(handler->aim().x, -0.5f);
  EXPECT_NEAR(handler->aim().y, 0, 1e-4);
}

TEST_F(CameraScene, FollowModeEasesTowardsTheTarget) {
  auto& heli = scene->CreateGameObject("heli");
  heli.transform().localPosition = {12, -6, 0};
  handler->followTarget = heli.ref();
  handler->setFollowMode(true);
  Step();
  // Each frame covers the fraction 2 * kFrame of the distance left. The remainder shrinks at least
  // as fast as e^(-2t), so after five seconds less than 0.001 of the 12 units is left.
  EXPECT_NEAR(handler->aim().x, 12 * 2 * kFrame, 1e-4);
  EXPECT_NEAR(handler->aim().y, -6 * 2 * kFrame, 1e-4);
  Wait(5);
  EXPECT_NEAR(handler->aim().x, 12, 1e-2);
}

TEST_F(CameraScene, TweenedMoveReachesTheTargetAndPlacesTheFollowTargetAtOnce) {
  auto& heli = scene->CreateGameObject("heli");
  heli.transform().localPosition = {0, 0, 5};
  handler->followTarget = heli.ref();
  handler->MoveCameraTo(Vector3(30, -20, 7), 2);
  // The follow target jumps to the goal at once and lands on z 0, whatever z it had or the goal
  // names; only the aim takes the two seconds.
  EXPECT_EQ(heli.transform().position(), Vector3(30, -20, 0));
  Wait(1);
  EXPECT_GT(handler->aim().x, 5);
  EXPECT_LT(handler->aim().x, 25);
  Wait(1.05f);
  EXPECT_NEAR(handler->aim().x, 30, 1e-4);
  EXPECT_NEAR(handler->aim().y, -20, 1e-4);
}

TEST_F(CameraScene, WorldPointFromThePlaneBehindTheMarkers) {
  Step();
  const Vector2 centre{540, 960};
  // With no collider to hit, the result is the zero vector.
  EXPECT_EQ(handler->GetWorldPoint(centre), Vector3());
  auto& plane = scene->CreateGameObject("plane").AddComponent<PlaneCollider3D>();
  plane.size = {400, 400};
  const Vector3 hit = handler->GetWorldPoint(centre);
  EXPECT_NEAR(hit.x, 0, 1e-3);
  EXPECT_NEAR(hit.y, 0, 1e-3);
}

TEST_F(CameraScene, MapIdentityFromItsObjectName) {
  GameObject& map = Map("Friesland_Map");
  auto* control = map.GetComponent<MapControl>();
  EXPECT_EQ(control->mapName, MapName::FRIESLAND_MAP);
  EXPECT_FALSE(control->inplay);
  EXPECT_FALSE(control->map->activeSelf());
  control->SetAtPlay(true);
  EXPECT_TRUE(control->map->activeSelf());

  // Capturing starts after the first map, so the single line expected below can only come from the
  // one with the unknown name.
  LogCapture log;
  GameObject& odd = Map("kaart");
  EXPECT_EQ(odd.GetComponent<MapControl>()->mapName, MapName::UNDEFINED);
  EXPECT_TRUE(odd.GetComponent<MapControl>()->map->activeSelf());  // left as authored
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

TEST_F(CameraScene, MapFocusIsItsPositionPlusTheOffset) {
  GameObject& map = Map("utrecht_map", 30, {5, -7});
  map.transform().localPosition = {1, 2, 3};
  EXPECT_EQ(map.GetComponent<MapControl>()->GetMapFocusPosition(), Vector3(6, -5, 3));
}

TEST_F(CameraScene, WaitingMoveZoomsAndSwitchesGesturesAsTheMapSays) {
  GameObject& map = Map("utrecht_map", 30, {5, -7});
  auto* control = map.GetComponent<MapControl>();
  control->panAndZoomEnabled = false;
  control->MoveCameraToAndWait();
  EXPECT_FALSE(gestures->enabled());
  // The move takes about two seconds. The map stands at the origin, so its focus is the bare
  // offset (5, -7).
  Wait(2.1f);
  EXPECT_NEAR(handler->zoom(), 30, 1e-4);
  EXPECT_NEAR(handler->aim().x, 5, 1e-4);
  EXPECT_NEAR(handler->aim().y, -7, 1e-4);
  EXPECT_FALSE(handler->followMode());
  control->panAndZoomEnabled = true;
  control->MoveCameraToAndWait();
  EXPECT_TRUE(gestures->enabled());
}

TEST_F(CameraScene, FlyingMoveZoomsTwoFurtherAndFollows) {
  auto& heli = scene->CreateGameObject("heli");
  handler->followTarget = heli.ref();
  GameObject& map = Map("utrecht_map", 30, {5, -7});
  // Flying adds 2 to the map's zoom of 30, and the follow target is placed on the focus at once,
  // so follow mode has no old position to chase.
  map.GetComponent<MapControl>()->MoveCameraToAndFly();
  EXPECT_TRUE(handler->followMode());
  EXPECT_EQ(heli.transform().position(), Vector3(5, -7, 0));
  Wait(2.1f);
  EXPECT_NEAR(handler->zoom(), 32, 1e-4);
}

TEST_F(CameraScene, MapLooksThroughItsAnimator) {
  auto& o = scene->CreateGameObject("limburg_map");
  o.SetActive(false);
  auto& animator = o.AddComponent<Animator>(AnimatorGraphs::Map());
  auto& control = o.AddComponent<MapControl>();
  // The map is built by hand here, since its animator has to be assigned before the object is
  // activated.
  control.markerAnimator = animator.ref<Animator>();
  o.SetActive(true);
  auto state = [&] { return std::string(animator.GetCurrentStateName(0)); };
  control.DoHighLight(false);  // out of play: greyed
  Step();
  EXPECT_EQ(state(), "Disabled");
  control.DoHighLight(true);
  Step();
  EXPECT_EQ(state(), "Highlight");
  control.SetAtPlay(true);
  // Without a highlight the look depends on play: Strong for a map in play, Disabled for one that
  // is not.
  control.DoHighLight(false);
  Step();
  EXPECT_EQ(state(), "Strong");
}
}  // namespace
