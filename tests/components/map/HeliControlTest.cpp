#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "components/map/HeliControl.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerTemplate.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

// A helicopter with its trigger at the map's centre, under the camera, and markers made from
// the real template around it.
struct HeliScene : MapScene {
  HeliControl* heli = nullptr;
  GameObject* layer = nullptr;
  MarkerEventLog log;
  Prefab markerTemplate = MakeMarkerTemplate();

  void SetUp() override {
    MapScene::SetUp();
    auto& object = scene->CreateGameObject("PlayerHeli");
    auto& trigger = object.AddComponent<CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.radius = 1;
    heli = &object.AddComponent<HeliControl>();
    heli->speed = 10;
    heli->border = {150, 160};
    layer = &scene->CreateGameObject("TouchReceiver2d");
    layer->SetActive(false);
    heli->touchReceiver2d = layer->ref();
    Step();  // its start is behind it, as in a scene long before the quiz starts
  }

  Vector2 HeliOnScreen() const { return inject->WorldToScreen(heli->transform().position()); }
  Vector2 At() const { return heli->transform().position().xy(); }
  void Place(Vector2 at, float angle = 0) {
    heli->transform().localPosition = {at.x, at.y, 0};
    heli->angle = heli->currentAngle = heli->targetAngle = angle;
  }
  // A finger put down `offset` pixels from the helicopter on the screen, held for a frame.
  void FingerAt(Vector2 offset) {
    inject->TouchBegin(0, HeliOnScreen() + offset);
    Step();
  }

  MarkerControl& Marker(const std::string& name, Vector2 at, MarkerType type, MarkerSize size) {
    auto& holder = scene->CreateGameObject(name + " holder");
    holder.SetActive(false);
    GameObject& m = Instantiate(markerTemplate, *scene, &holder.transform());
    m.name = name;
    m.transform().localPosition = {at.x, at.y, 0};
    auto* control = m.GetComponent<MarkerControl>();
    control->type = type;
    control->size = size;
    holder.SetActive(true);
    control->SetInplay(true);
    log.Watch(*control);
    return *control;
  }
  std::vector<std::string> Reported() const {
    std::vector<std::string> names;
    for (const auto& e : log.events) {
      EXPECT_EQ(e.how, MarkerChoice::FlownOver);
      names.push_back(e.marker ? e.marker->gameObject().name : "?");
    }
    return names;
  }
  // Flies straight up from `from` for `seconds`, a finger far ahead.
  void FlyUp(Vector2 from, float seconds) {
    Place(from);
    heli->OnStarted();
    FingerAt({0, 600});
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      inject->TouchMove(0, HeliOnScreen() + Vector2{0, 600});
      Step();
    }
  }
};

TEST_F(HeliScene, HeadingTowardsTheFinger) {
  struct Case {
    Vector2 offset;
    float angle;
  };
  for (const Case& c : {Case{{0, 100}, 0}, Case{{100, 0}, -90}, Case{{-100, 0}, 90}, Case{{0, -100}, 180}}) {
    SCOPED_TRACE(ToString(c.offset));
    heli->firstTouch = false;
    heli->OnStarted();
    FingerAt(c.offset);
    EXPECT_TRUE(heli->firstTouch);
    // Straight down is 180 or -180, the same heading.
    EXPECT_NEAR(c.angle == 180 ? std::fabs(heli->targetAngle) : heli->targetAngle, c.angle, 1e-3f);
    inject->TouchEnd(0, HeliOnScreen());
    Step();
  }
}

TEST_F(HeliScene, TurnsAtMostFiveDegreesAFrameTheShortWayRound) {
  Place({0, 0}, -170);
  heli->OnStarted();
  // Straight down and a little to the left: a heading of 170.
  const float rad = -170 * 3.14159265f / 180;
  FingerAt(Vector2{std::sin(rad), std::cos(rad)} * 200);
  EXPECT_NEAR(heli->targetAngle, 170, 1e-2f);
  EXPECT_NEAR(heli->deltaAngle, -20, 1e-2f);
  EXPECT_NEAR(heli->angle, -175, 1e-3f);
  std::vector<float> angles;
  for (int i = 0; i < 3; ++i) {
    inject->TouchMove(0, HeliOnScreen() + Vector2{std::sin(rad), std::cos(rad)} * 200);
    Step();
    angles.push_back(heli->angle);
  }
  EXPECT_NEAR(angles[2], -190, 1e-2f) << "through 180, then it holds";
  EXPECT_NEAR(heli->transform().localEulerAngles.z, heli->angle, 1e-4f);

  // However many circles it has flown, it never turns the long way round.
  inject->TouchEnd(0, HeliOnScreen());
  Step();
  Place({0, 0}, 1000);  // the same heading as -80
  heli->currentAngle = 1000 - 360;
  FingerAt({0, 200});  // a heading of 0: 80 degrees to the left
  EXPECT_NEAR(heli->smallAngleChange, 5, 1e-3f);
}

TEST_F(HeliScene, SpeedFactorFromTheFingerDistanceAndTheDeadZoneOnTheHelicopter) {
  struct Case {
    float pixels;
    float factor;
    bool headingUpdated;
  };
  for (const Case& c :
       {Case{10, std::sin(1.0f), false}, Case{25, std::sin(1.5f), false}, Case{40, std::sin(1.5f), true}}) {
    SCOPED_TRACE(c.pixels);
    Place({0, 0});
    heli->targetDisPosition = {0, 1, 0};
    heli->OnStarted();
    FingerAt({c.pixels, 0});  // to the right
    EXPECT_NEAR(heli->speedFactor, c.factor, 1e-3f);
    EXPECT_NEAR(heli->targetDist, c.pixels, 0.05f);
    EXPECT_NEAR(heli->targetAngle, c.headingUpdated ? -90 : 0, 1e-3f);
    inject->TouchEnd(0, HeliOnScreen());
    Step();
  }
}

TEST_F(HeliScene, FliesOnWhenTheFingerLiftsAndSlidesAlongTheBorder) {
  heli->OnStarted();
  Step(10);
  EXPECT_EQ(At(), Vector2(0, 0)) << "before the first touch it stands still";

  Place({148, 0}, -45);  // heading up and to the right
  FingerAt(Vector2{1, 1} * 300);
  inject->TouchEnd(0, HeliOnScreen());
  Step();
  const float y = At().y;
  Step(60);  // no touches: the last heading and speed
  EXPECT_FLOAT_EQ(At().x, 150);
  EXPECT_NEAR(At().y - y, heli->speed * heli->speedFactor * std::cos(45 * 3.14159265f / 180), 0.05f);
}

TEST_F(HeliScene, OnlyAShownHelicopterFliesAndThePauseStopsIt) {
  heli->gameObject().SetActive(false);
  heli->OnStarted();
  EXPECT_FALSE(heli->flying());
  EXPECT_FALSE(layer->activeSelf()) << "a level of another type keeps the layer hidden";

  heli->gameObject().SetActive(true);
  heli->OnStarted();
  EXPECT_TRUE(heli->flying());
  EXPECT_TRUE(layer->activeSelf());
  FingerAt({0, 300});
  heli->OnPaused();
  EXPECT_FALSE(layer->activeSelf());
  const Vector2 held = At();
  Step(30);
  EXPECT_EQ(At(), held);
  heli->OnContinue();
  Step(30);
  EXPECT_GT(At().y, held.y) << "heading and speed survive the pause";
  heli->OnFinished();
  EXPECT_FALSE(heli->flying());
  EXPECT_FALSE(layer->activeSelf());
}

// A town's pin at the shore of a lake whose circle covers it: flying up through both, the
// lake answers on entry, the pin as soon as the helicopter is over it, the lake again once
// it is left for the water.
TEST_F(HeliScene, TheSmallestMarkerInPlayItIsOverAnswers) {
  Marker("slotermeer", {0, 40}, MarkerType::WATER, MarkerSize::XL);  // radius 5.25
  Marker("sloten", {0, 38}, MarkerType::PLACE, MarkerSize::S);       // radius 2.25, over the tip
  Marker("faraway", {40, 0}, MarkerType::PLACE, MarkerSize::M);
  FlyUp({0, 20}, 4);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"slotermeer", "sloten", "slotermeer"}));
}

// A pin standing at a lake's centre still answers near its own centre; the lake around it.
TEST_F(HeliScene, APinAtALakesCentreKeepsItsOwnGround) {
  Marker("lake", {0, 40}, MarkerType::WATER, MarkerSize::XL);    // radius 5.25 around (0, 40)
  Marker("pin", {0, 37.75f}, MarkerType::PLACE, MarkerSize::S);  // its circle around (0, 40) too
  FlyUp({0, 20}, 4);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"lake", "pin", "lake"}));
}

// Two places on the very same spot: the helicopter answers for both, one after the other.
TEST_F(HeliScene, MarkersOnTheSameSpotAnswerInTurn) {
  Marker("almere", {0, 40}, MarkerType::PLACE, MarkerSize::XL);
  Marker("almerestad", {0, 40}, MarkerType::PLACE, MarkerSize::XL);
  FlyUp({0, 20}, 3);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"almere", "almerestad"}));
}

TEST_F(HeliScene, AMarkerOutOfPlayOrSwitchedOffDoesNotCount) {
  Marker("lake", {0, 40}, MarkerType::WATER, MarkerSize::XL).SetInplay(true);
  MarkerControl& other = Marker("other", {0, 40}, MarkerType::PLACE, MarkerSize::S);
  other.SetInplay(false);
  FlyUp({0, 20}, 2.5f);
  EXPECT_EQ(Reported(), std::vector<std::string>{"lake"});
  log.events.clear();
  other.SetInplay(true);
  other.EnableCollider(false);  // as at the end of a play: its contact ends without an exit
  FlyUp({0, 20}, 2.5f);
  EXPECT_EQ(Reported(), std::vector<std::string>{"lake"});
}

// While the quiz gives feedback on the place before, a marker reached answers once it asks
// again; one that was left in the meantime does not.
TEST_F(HeliScene, AMarkerReachedWhileTheQuizTakesNoAnswerAnswersWhenItDoes) {
  Marker("next", {0, 40}, MarkerType::WATER, MarkerSize::XL);
  Marker("passed", {0, 25}, MarkerType::PLACE, MarkerSize::S);
  bool takes = false;
  heli->answerAwaited = [&takes] { return takes; };
  FlyUp({0, 15}, 2.5f);  // through "passed" into "next"
  EXPECT_TRUE(log.events.empty());
  takes = true;
  inject->TouchMove(0, HeliOnScreen() + Vector2{0, 600});
  Step();
  EXPECT_EQ(Reported(), std::vector<std::string>{"next"});
  Step(5);
  EXPECT_EQ(Reported(), std::vector<std::string>{"next"}) << "once";

  // Standing on a marker when the flight starts is no arrival.
  log.events.clear();
  Place({0, 40});
  Step(2);
  heli->OnStarted();
  Step(5);
  EXPECT_TRUE(log.events.empty());
}

TEST(HeliControlVectors, DegreesAndRadians) {
  EXPECT_NEAR(HeliControl::DegreeToVector2(90).x, 0, 1e-6f);
  EXPECT_NEAR(HeliControl::DegreeToVector2(90).y, 1, 1e-6f);
  EXPECT_NEAR(HeliControl::RadianToVector2(3.14159265f).x, -1, 1e-6f);
}

}  // namespace
