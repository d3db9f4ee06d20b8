// The camera moves only with the player's fingers and with the game's own eased moves, and
// both come to rest: after quick taps, after swipes let go in motion, after moves that
// follow one another.
#include <gtest/gtest.h>

#include <cmath>

#include "components/map/CameraHandler.h"
#include "engine/core/Random.h"
#include "scenes/GamePlayFixture.h"

namespace {

struct CameraRest : GamePlay {
  void SetUp() override {
    GamePlay::SetUp();
    drawEveryFrame = false;  // long waits: the last frame of each is drawn
  }
  CameraHandler& Handler() { return *Find("Main Camera")->GetComponent<CameraHandler>(); }
  struct View {
    Vector2 aim;
    float zoom;
  };
  View Now() { return {Handler().aim(), Handler().zoom()}; }
  // Game seconds until the camera stops moving (aim and zoom unchanged for half a second).
  float SecondsToRest(float limit) {
    View last = Now();
    float still = 0, t = 0;
    while (t < limit) {
      Step();
      t += kFrame;
      const View v = Now();
      const bool same = (v.aim - last.aim).magnitude() < 1e-4f && std::fabs(v.zoom - last.zoom) < 1e-5f;
      still = same ? still + kFrame : 0;
      last = v;
      if (still >= 0.5f) return t - still;
    }
    return limit;
  }
  void ExpectStaysPut(float seconds) {
    const View before = Now();
    Wait(seconds);
    const View after = Now();
    EXPECT_LT((after.aim - before.aim).magnitude(), 1e-4f) << "the camera moved on its own";
    EXPECT_NEAR(after.zoom, before.zoom, 1e-5f);
  }
};

// Quick taps around the asked place, some on it, some beside it, at frame times that
// vary as a busy machine's do, also while the camera still comes to the map.
TEST_F(CameraRest, QuickTapsNearAPlaceLeaveTheCameraAtRest) {
  Open({3, 1});
  Start();
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(WaitForQuestion());
    const Vector2 at = ScreenOf(*AskedMarker());
    for (int i = 0; i < 6; ++i) {
      const Vector2 near = at + Vector2{Random::Range(-14.0f, 14.0f), Random::Range(-14.0f, 14.0f)};
      inject->Press(near);
      engine->Step(Random::Range(0.002f, 0.03f));
      // Sometimes the finger slides a little before it lifts.
      if (i % 3 == 2)
        inject->MoveTo(near + Vector2{Random::Range(-30.0f, 30.0f), Random::Range(-30.0f, 30.0f)});
      engine->Step(Random::Range(0.002f, 0.03f));
      inject->Release();
      engine->Step(Random::Range(0.002f, 0.03f));
    }
    EXPECT_LE(SecondsToRest(5), 2.5f);
    ExpectStaysPut(20);
  }
}

// A swipe let go in motion glides on and rests within a second; one that stops before it
// lifts does not glide.
TEST_F(CameraRest, AFlingGlidesAndRestsWithinASecond) {
  Open({3, 1});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(1);
  const Vector2 from{270, 300};
  const View before = Now();
  inject->Drag(from, from + Vector2{0, 240}, 6);  // 240 pixels in six frames, then let go
  const View released = Now();
  EXPECT_GT((released.aim - before.aim).magnitude(), 0.1f) << "the swipe pans";
  Step();
  EXPECT_GT(Handler().flingVelocity().magnitude(), 0) << "let go in motion: the map glides on";
  const float rest = SecondsToRest(3);
  EXPECT_LE(rest, 1.0f + kFrame);
  EXPECT_GT((Now().aim - released.aim).magnitude(), 0.1f) << "the glide carried the map on";
  ExpectStaysPut(10);

  // Held still before lifting: no glide.
  inject->Press(from);
  Step();
  for (int i = 1; i <= 6; ++i) {
    inject->MoveTo(from + Vector2{0, 40.0f * static_cast<float>(i)});
    Step();
  }
  Wait(0.3f);
  const View held = Now();
  inject->Release();
  Step(2);
  EXPECT_EQ(Handler().flingVelocity().magnitude(), 0);
  EXPECT_LT((Now().aim - held.aim).magnitude(), 1e-4f);
}

// A finger on the screen catches a gliding map.
TEST_F(CameraRest, AFingerCatchesTheGlide) {
  Open({3, 1});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  inject->Drag({270, 300}, {270, 600}, 5);
  ASSERT_GT(Handler().flingVelocity().magnitude(), 0);
  inject->Press({100, 700});
  Step();
  EXPECT_EQ(Handler().flingVelocity().magnitude(), 0);
  const View caught = Now();
  Step(10);
  EXPECT_LT((Now().aim - caught.aim).magnitude(), 1e-4f);
  inject->Release();
  Step();
}

// A move started while another runs ends the earlier one: the camera does not wander back
// to where the earlier move was going once the later one is done.
TEST_F(CameraRest, ALaterMoveEndsTheEarlierOne) {
  Open({3, 1});
  CameraHandler& handler = Handler();
  handler.MoveCameraTo(Vector3{40, 120, 0}, 3);
  handler.ZoomCameraTo(6, 3);
  Wait(0.3f);
  handler.MoveCameraTo(Vector3{10, 100, 0}, 0.5f);
  handler.ZoomCameraTo(4, 0.5f);
  Wait(4);
  EXPECT_NEAR(handler.aim().x, 10, 0.01f);
  EXPECT_NEAR(handler.aim().y, 100, 0.01f);
  EXPECT_NEAR(handler.zoom(), 4, 1e-4f);
  EXPECT_FALSE(handler.IsMoving());
}

}  // namespace

// A player's pinches and pans stay within reason: zoomed in at most five times and out at
// most one and a half times from the world's framing, the aim over the world played, also
// after a flung swipe; the game's own moves are not held to it.
TEST_F(CameraRest, PinchesAndPansKeepTheWorldInViewAndTheZoomWithinReach) {
  Open({3, 1});
  CameraHandler& h = Handler();
  ASSERT_TRUE(h.playerLimited());
  const float framed = h.zoom();
  EXPECT_NEAR(h.playerZoomMax(), framed * 5, framed * 0.01f);
  EXPECT_NEAR(h.playerZoomMin(), std::max(h.zoomBounds[0], framed / 1.5f), framed * 0.01f);
  for (int i = 0; i < 5; ++i) h.OnPinch(100, 400);  // five wide pinches out
  Step();
  EXPECT_FLOAT_EQ(h.zoom(), h.playerZoomMax());
  for (int i = 0; i < 10; ++i) h.OnPinch(400, 100);
  Step();
  EXPECT_FLOAT_EQ(h.zoom(), h.playerZoomMin());

  // Dragged far off in every direction, flung too: the aim stays over Friesland.
  const Vector2 middle{270, 480};
  for (Vector2 way : {Vector2{4000, 0}, Vector2{-4000, 0}, Vector2{0, 4000}, Vector2{0, -4000}}) {
    inject->Drag(middle, middle + way * 0.1f, 4);
    for (int i = 0; i < 20; ++i) h.OnSwipe(way);
    h.OnFling(way * 10);
    Wait(1.2f);
    const Vector2 aim = h.aim();
    EXPECT_TRUE(aim.x >= h.playerAreaMin().x - 0.01f && aim.x <= h.playerAreaMax().x + 0.01f &&
                aim.y >= h.playerAreaMin().y - 0.01f && aim.y <= h.playerAreaMax().y + 0.01f)
        << ToString(aim) << " after a pan of " << ToString(way);
  }
}
