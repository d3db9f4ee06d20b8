#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PlaneCollider3D.h"

namespace {
using PhysicsTest = InputScene;

// Writes "<own object> enter/exit <other object>" for every trigger call it gets.
class TriggerLog : public Component, public ITriggerHandler2D {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    log_.push_back(gameObject().name + " enter " + other.gameObject().name);
  }
  void OnTriggerExit2D(Collider2D& other) override {
    log_.push_back(gameObject().name + " exit " + other.gameObject().name);
  }

 private:
  std::vector<std::string>& log_;
};

Ray StraightDown(Vector2 at) { return {{at.x, at.y, -100}, {0, 0, 1}}; }
}  // namespace

TEST_F(PhysicsTest, ShapesFollowPositionScaleOffsetAndRotation) {
  auto& parent = scene->CreateGameObject("parent");
  parent.transform().localPosition = {10, 5, 0};
  parent.transform().localScale = {2, 2, 1};
  auto& box = parent.AddComponent<BoxCollider2D>();
  box.size = {2, 4};
  box.offset = {1, 0};
  Bounds b = box.bounds();
  EXPECT_FLOAT_EQ(b.center.x, 12);
  EXPECT_FLOAT_EQ(b.center.y, 5);
  EXPECT_FLOAT_EQ(b.size.x, 4);
  EXPECT_FLOAT_EQ(b.size.y, 8);

  auto& circleObject = scene->CreateGameObject("circle", &parent.transform());
  circleObject.transform().localScale = {1.5f, 0.5f, 1};
  auto& circle = circleObject.AddComponent<CircleCollider2D>();
  circle.radius = 1;  // world radius 1 * 2 * max(1.5, 0.5) = 3
  EXPECT_FLOAT_EQ(circle.bounds().extents().x, 3);

  auto& turned = scene->CreateGameObject("turned");
  turned.transform().localEulerAngles = {0, 0, 90};
  auto& bar = turned.AddComponent<BoxCollider2D>();
  bar.size = {4, 1};

  struct Case {
    const Collider2D* collider;
    Vector2 point;
    bool inside;
  } cases[] = {
      {&box, {12, 5}, true},       {&box, {14, 9}, true},  // corner counts
      {&box, {9.5f, 5}, false},    {&box, {12, 9.5f}, false},
      {&circle, {10, 7.9f}, true}, {&circle, {10, 8.1f}, false},
      {&bar, {0, 1.9f}, true},     {&bar, {1.9f, 0}, false},  // long side now along y
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside)
        << c.collider->gameObject().name << " " << ToString(c.point);
  }
  EXPECT_NEAR(bar.bounds().size.x, 1, 1e-4f);
  EXPECT_NEAR(bar.bounds().size.y, 4, 1e-4f);
}

TEST_F(PhysicsTest, RayFindsTheNearestColliderOnItsPlane) {
  auto& back = Box("back", {0, 0, 0}, {4, 4});
  auto& front = Box("front", {0, 0, -5}, {1, 1});
  RaycastHit2D hit = physics().GetRayIntersection(StraightDown({0.2f, 0.2f}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), &front);
  EXPECT_FLOAT_EQ(hit.distance, 95);
  EXPECT_FLOAT_EQ(hit.point.z, -5);
  EXPECT_EQ(physics().OverlapPoint({0.2f, 0.2f}), front.GetComponent<Collider2D>()) << "lowest z wins";

  // Off the small one only the big one is left; beyond maxDistance nothing.
  EXPECT_EQ(physics().GetRayIntersection(StraightDown({1.5f, 0})).gameObject(), &back);
  EXPECT_FALSE(physics().GetRayIntersection(StraightDown({1.5f, 0}), 50));
  EXPECT_FALSE(physics().GetRayIntersection(StraightDown({3, 3})));
  // A slanted ray meets each plane at its own point.
  const Ray slanted{{-10, 0, -10}, Vector3{1, 0, 1}.normalized()};
  EXPECT_EQ(physics().GetRayIntersection(slanted).gameObject(), &back)
      << "meets z = -5 at x = -5, outside front";

  // Equal planes: the collider registered last wins.
  auto& later = Box("later", {0, 0, -5}, {1, 1});
  EXPECT_EQ(physics().GetRayIntersection(StraightDown({0, 0})).gameObject(), &later);
}

namespace {
// Answers pointers within `reach` of its object, beyond its shape, ranked by the distance.
class ReachingCircle : public CircleCollider2D {
 public:
  float reach = 0;
  bool RayHit(Vector2 world, float& rank) const override {
    rank = (world - transform().position().xy()).magnitude();
    return rank <= reach;
  }
};
}  // namespace

// A collider may answer pointer rays over an area of its own with a rank: on one plane
// the lower rank wins, and contacts still see the shape alone.
TEST_F(PhysicsTest, RaysAskTheCollidersWhereTheyAnswerAndHowStrongly) {
  auto& a = scene->CreateGameObject("a");
  a.transform().localPosition = {0, 0, 0};
  auto& ca = a.AddComponent<ReachingCircle>();
  ca.radius = 0.5f;
  ca.reach = 3;
  auto& b = scene->CreateGameObject("b");
  b.transform().localPosition = {4, 0, 0};
  auto& cb = b.AddComponent<ReachingCircle>();
  cb.radius = 0.5f;
  cb.reach = 3;
  EXPECT_EQ(physics().GetRayIntersection(StraightDown({1.5f, 0})).gameObject(), &a)
      << "beyond its shape, nearer a: its rank beats the later b";
  EXPECT_EQ(physics().GetRayIntersection(StraightDown({2.5f, 0})).gameObject(), &b) << "nearer b";
  EXPECT_FALSE(physics().GetRayIntersection(StraightDown({0, 3.5f})));
  EXPECT_FALSE(ca.OverlapPoint({1.5f, 0})) << "the shape is unchanged";
  // A nearer plane still wins over any rank.
  auto& front = Box("front", {2.5f, 0, -5}, {1, 1});
  EXPECT_EQ(physics().GetRayIntersection(StraightDown({2.5f, 0})).gameObject(), &front);
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersTakeNoPart) {
  auto& a = Box("a", {0, 0, 0});
  auto* collider = a.GetComponent<Collider2D>();
  ASSERT_TRUE(physics().OverlapPoint({0, 0}));

  collider->setEnabled(false);
  EXPECT_FALSE(physics().OverlapPoint({0, 0}));
  EXPECT_FALSE(physics().GetRayIntersection(StraightDown({0, 0})));
  collider->setEnabled(true);
  EXPECT_TRUE(physics().OverlapPoint({0, 0}));

  a.SetActive(false);
  EXPECT_FALSE(physics().OverlapPoint({0, 0}));
  a.SetActive(true);
  scene->Destroy(a);
  EXPECT_FALSE(physics().OverlapPoint({0, 0})) << "pending destruction already gone";
  engine.Step(0.1f);
  EXPECT_TRUE(physics().colliders().empty());
}

TEST_F(PhysicsTest, CollidersEnabledBeforeTheSystemArePickedUp) {
  Engine bare;
  bare.sceneManager().Register("Empty", [](Scene&) {});
  bare.sceneManager().LoadSceneNow("Empty");
  auto& o = bare.sceneManager().activeScene()->CreateGameObject("early");
  o.AddComponent<CircleCollider2D>();
  auto& physics2d = bare.AddSystem<Physics2D>(bare);
  EXPECT_EQ(physics2d.OverlapPoint({0, 0.4f}), o.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, TriggerEntersOncePerOverlapAndAgainAfterLeaving) {
  std::vector<std::string> log;
  auto& heli = scene->CreateGameObject("heli");
  heli.transform().localPosition = {-10, 0, 0};
  auto& trigger = heli.AddComponent<CircleCollider2D>();
  trigger.isTrigger = true;
  heli.AddComponent<TriggerLog>(log);
  auto& marker = Box("marker", {0, 0, 0});
  marker.AddComponent<TriggerLog>(log);
  auto& wall = Box("wall", {0, 10, 0});  // two plain colliders never report each other
  wall.AddComponent<TriggerLog>(log);
  Box("wall2", {0, 10.5f, 0});

  struct Frame {
    float heliX;
    std::vector<std::string> expected;
  } frames[] = {
      {-10, {}},
      {0, {"heli enter marker", "marker enter heli"}},
      {0.5f, {}},  // still inside: no second enter
      {10, {"heli exit marker", "marker exit heli"}},
      {0, {"heli enter marker", "marker enter heli"}},
  };
  for (const Frame& f : frames) {
    heli.transform().localPosition.x = f.heliX;
    log.clear();
    engine.Step(0.1f);
    EXPECT_EQ(log, f.expected) << "heli at " << f.heliX;
  }

  // A collider that stops taking part ends its contacts without a call, and enters anew.
  marker.GetComponent<Collider2D>()->setEnabled(false);
  log.clear();
  engine.Step(0.1f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(physics().contactCount(), 0);
  marker.GetComponent<Collider2D>()->setEnabled(true);
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"heli enter marker", "marker enter heli"}));
}

TEST_F(PhysicsTest, HandlersMayDisableOrDestroyDuringContacts) {
  // Entering a marker switches the other marker's collider off and destroys itself.
  class Grabber : public Component, public ITriggerHandler2D {
   public:
    std::vector<std::string> seen;
    Collider2D* victim = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
      seen.push_back(other.gameObject().name);
      if (victim) victim->setEnabled(false);
      other.scene().Destroy(other.gameObject());
    }
  };
  auto& heli = scene->CreateGameObject("heli");
  auto& trigger = heli.AddComponent<BoxCollider2D>();
  trigger.isTrigger = true;
  trigger.size = {10, 10};
  auto& grabber = heli.AddComponent<Grabber>();
  auto& first = Box("first", {-1, 0, 0});
  auto& second = Box("second", {1, 0, 0});
  grabber.victim = second.GetComponent<Collider2D>();
  (void)first;
  engine.Step(0.1f);
  EXPECT_EQ(grabber.seen.size(), 1u) << "the second enter is dropped: its collider left during the first";
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(grabber.seen.size(), 1u);
  EXPECT_EQ(physics().contactCount(), 0);
}

TEST_F(PhysicsTest, BoxAndCircleContactsFollowTheirOutlines) {
  // Circle radius 1 near a box corner at (1, 1): the bounds overlap but the outlines do not.
  auto& circleObject = scene->CreateGameObject("c");
  auto& circle = circleObject.AddComponent<CircleCollider2D>();
  circle.radius = 1;
  circle.isTrigger = true;
  std::vector<std::string> log;
  circleObject.AddComponent<TriggerLog>(log);
  auto& box = Box("box", {0, 0, 0});
  auto& turned = Box("turned", {0, 0, 0});
  turned.transform().localEulerAngles = {0, 0, 45};
  box.SetActive(false);

  struct Case {
    GameObject* other;
    Vector2 circleAt;
    bool touching;
  } cases[] = {
      {&box, {1.8f, 1.8f}, false},
      {&box, {1.6f, 1.6f}, true},
      {&box, {1.9f, 0}, true},
      {&box, {2.1f, 0}, false},
      // the turned box reaches sqrt(2) along the diagonal axes' ends
      {&turned, {2.3f, 0}, true},
      {&turned, {0, 2.5f}, false},
  };
  for (const Case& c : cases) {
    box.SetActive(c.other == &box);
    turned.SetActive(c.other == &turned);
    circleObject.transform().localPosition = Vector3(c.circleAt);
    log.clear();
    engine.Step(0.1f);
    EXPECT_EQ(physics().contactCount(), c.touching ? 1 : 0) << c.other->name << " " << ToString(c.circleAt);
  }
}

TEST_F(PhysicsTest, BoxesTouchOnlyWhenTheirOutlinesOverlap) {
  auto& a = Box("a", {0, 0, 0}, {2, 2});
  a.GetComponent<Collider2D>()->isTrigger = true;
  auto& b = Box("b", {0, 0, 0}, {2, 2});
  b.transform().localEulerAngles = {0, 0, 45};
  struct Case {
    Vector2 at;
    bool touching;
  } cases[] = {{{2.3f, 0}, true}, {{2.5f, 0}, false}, {{1.9f, 1.9f}, false}, {{1.6f, 1.0f}, true}};
  for (const Case& c : cases) {
    b.transform().localPosition = Vector3(c.at);
    engine.Step(0.1f);
    EXPECT_EQ(physics().contactCount(), c.touching ? 1 : 0) << ToString(c.at);
  }
}

TEST_F(PhysicsTest, Raycast3DHitsTheNearestPlaneInsideIt) {
  auto* physics3d = engine.GetSystem<Physics3D>();
  ASSERT_NE(physics3d, nullptr);
  auto& map = scene->CreateGameObject("map");
  map.transform().localScale = {10, 10, 1};
  map.AddComponent<PlaneCollider3D>().size = {40, 40};  // 400 x 400 world units
  auto& near = scene->CreateGameObject("near");
  near.transform().localPosition = {50, 0, -1};
  near.AddComponent<PlaneCollider3D>().size = {10, 10};

  RaycastHit hit;
  ASSERT_TRUE(physics3d->Raycast(StraightDown({190, -150}), hit));
  EXPECT_EQ(&hit.collider->gameObject(), &map);
  EXPECT_FLOAT_EQ(hit.point.x, 190);
  EXPECT_FLOAT_EQ(hit.distance, 100);
  ASSERT_TRUE(physics3d->Raycast(StraightDown({52, 2}), hit));
  EXPECT_EQ(&hit.collider->gameObject(), &near);
  EXPECT_FALSE(physics3d->Raycast(StraightDown({210, 0}), hit));
  EXPECT_FALSE(physics3d->Raycast({{0, 0, -100}, {0, 0, -1}}, hit)) << "behind the ray";

  map.GetComponent<PlaneCollider3D>()->setEnabled(false);
  EXPECT_FALSE(physics3d->Raycast(StraightDown({190, -150}), hit));
}

TEST_F(PhysicsTest, ManyOrFewTriggersFindTheSamePairs) {
  // A row of 40 circles, each overlapping only its neighbours. With every one a trigger
  // the sweep runs; with a few triggers each is tested against all.
  struct Case {
    int triggerEvery;
    int expectedContacts;
  } cases[] = {{1, 39}, {2, 39}, {8, 9}, {100, 1}};
  for (const Case& c : cases) {
    auto& row = scene->CreateGameObject("row");
    for (int i = 0; i < 40; ++i) {
      auto& o = scene->CreateGameObject(std::string("c").append(std::to_string(i)), &row.transform());
      o.transform().localPosition = {i * 1.5f, 0, 0};
      auto& circle = o.AddComponent<CircleCollider2D>();
      circle.radius = 1;
      circle.isTrigger = i % c.triggerEvery == 0;
    }
    engine.Step(0.1f);
    EXPECT_EQ(physics().contactCount(), c.expectedContacts) << "trigger every " << c.triggerEvery;
    scene->Destroy(row);
    engine.Step(0.1f);
  }
}
