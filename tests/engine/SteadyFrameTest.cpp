// Behaviour that the engine keeps while a steady frame skips work: checks that cannot change
// their answer, lists kept between changes of the scene, cached activity.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/Text.h"

namespace {
struct SteadyFrameTest : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  void SetUp() override {
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
  }
  void Run(int frames, float dt = 0.05f) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
};

// Counts the hooks that activity and the frame drive.
class HookCount : public Component {
 public:
  int enables = 0, disables = 0, updates = 0;
  std::function<void()> onUpdate;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
};

bool ActiveByWalk(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (!t->gameObject().activeSelf()) return false;
  }
  return true;
}

using SteadyPhysicsTest = InputScene;

class ContactLog : public Component, public ITriggerHandler2D {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    log_.push_back(gameObject().name + " enter " + other.gameObject().name);
  }
  void OnTriggerExit2D(Collider2D& other) override {
    log_.push_back(gameObject().name + " exit " + other.gameObject().name);
  }

 private:
  std::vector<std::string>& log_;
};
}  // namespace

TEST_F(SteadyPhysicsTest, ContactsOfATriggerThatBecomesPlainStillEnd) {
  std::vector<std::string> log;
  auto& a = Box("a", {0, 0, 0});
  a.AddComponent<ContactLog>(log);
  auto& b = Box("b", {0.5f, 0, 0});
  b.AddComponent<ContactLog>(log);
  auto& trigger = *a.GetComponent<Collider2D>();
  engine.Step(0.1f);
  EXPECT_TRUE(log.empty()) << "two plain colliders";

  trigger.isTrigger = true;
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b", "b enter a"}));

  log.clear();
  trigger.isTrigger = false;  // no trigger left in the scene, but a contact to end
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a exit b", "b exit a"}));
  EXPECT_EQ(physics().contactCount(), 0);

  log.clear();
  b.transform().localPosition.x = 0.2f;
  engine.Step(0.1f);
  EXPECT_TRUE(log.empty());
  trigger.isTrigger = true;
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(SteadyFrameTest, AnimatorWithoutParameterChangesStillFollowsItsExitTimes) {
  auto g = std::make_shared<AnimatorController>("timed");
  g->AddBool("ready").AddState("A").AddState("B").AddState("C");
  g->AddTransition("A", "B").ExitTime(0.33f);
  g->AddTransition("B", "C").ExitTime(0.52f).IfBool("ready", true);
  Animator& a = scene->CreateGameObject("timed").AddComponent<Animator>(g);
  Run(5);
  EXPECT_EQ(a.GetCurrentStateName(0), "A");
  Run(2);
  EXPECT_EQ(a.GetCurrentStateName(0), "B") << "after 0.33 s in A, nothing set";
  a.SetBool("ready", true);  // set before B's exit time: only time passing completes it
  Run(10);
  EXPECT_EQ(a.GetCurrentStateName(0), "B");
  Run(1);
  EXPECT_EQ(a.GetCurrentStateName(0), "C");
}

TEST_F(SteadyFrameTest, AnimatorLoopBeyondOneChecksLimitGoesOnInLaterFrames) {
  auto g = std::make_shared<AnimatorController>("loop");
  g->AddBool("spin").AddState("A").AddState("B").AddState("C");
  g->AddTransition("A", "B").IfBool("spin", true);
  g->AddTransition("B", "C").IfBool("spin", true);
  g->AddTransition("C", "A").IfBool("spin", true);
  Animator& a = scene->CreateGameObject("spinner").AddComponent<Animator>(g);
  a.SetBool("spin", true);  // four steps per check: A -> B -> C -> A -> B
  EXPECT_EQ(a.GetCurrentStateName(0), "B");
  engine.Step(0.05f);
  EXPECT_EQ(a.GetCurrentStateName(0), "C");
  engine.Step(0.05f);
  EXPECT_EQ(a.GetCurrentStateName(0), "A");
  a.SetBool("spin", false);
  engine.Step(0.05f);
  EXPECT_EQ(a.GetCurrentStateName(0), "A");
}

TEST_F(SteadyFrameTest, ActivityInTheHierarchyFollowsEveryChange) {
  auto& root = scene->CreateGameObject("root");
  auto& mid = scene->CreateGameObject("mid", &root.transform());
  auto& leaf = scene->CreateGameObject("leaf", &mid.transform());
  auto& off = scene->CreateGameObject("off");
  off.SetActive(false);
  auto& hooks = leaf.AddComponent<HookCount>();
  GameObject* all[] = {&root, &mid, &leaf, &off};

  const struct {
    const char* change;
    std::function<void()> apply;
    bool leafActive;
  } steps[] = {
      {"mid off", [&] { mid.SetActive(false); }, false},
      {"root off", [&] { root.SetActive(false); }, false},
      {"mid on under an inactive root", [&] { mid.SetActive(true); }, false},
      {"root on", [&] { root.SetActive(true); }, true},
      {"leaf moved under an inactive object", [&] { leaf.transform().SetParent(&off.transform()); }, false},
      {"that object on", [&] { off.SetActive(true); }, true},
      {"mid moved under it too, then it goes off",
       [&] {
         mid.transform().SetParent(&leaf.transform());
         off.SetActive(false);
       },
       false},
      {"leaf becomes a root", [&] { leaf.transform().SetParent(nullptr); }, true},
  };
  int expectedSwitches = 0;
  bool wasActive = true;
  for (const auto& step : steps) {
    step.apply();
    for (GameObject* o : all)
      EXPECT_EQ(o->activeInHierarchy(), ActiveByWalk(*o)) << o->name << " after " << step.change;
    EXPECT_EQ(leaf.activeInHierarchy(), step.leafActive) << step.change;
    if (step.leafActive != wasActive) ++expectedSwitches;
    wasActive = step.leafActive;
    EXPECT_EQ(hooks.enables - 1 + hooks.disables, expectedSwitches)
        << "one hook per real change, " << step.change;
  }
}

TEST_F(SteadyFrameTest, ComponentsAddedOrDestroyedBetweenFramesJoinOrLeaveTheFrame) {
  auto& a = scene->CreateGameObject("a").AddComponent<HookCount>();
  engine.Step(0.1f);
  auto& b = scene->CreateGameObject("b").AddComponent<HookCount>();
  auto& late = a.gameObject().AddComponent<HookCount>();  // on an object already walked
  HookCount* made = nullptr;
  a.onUpdate = [&] {
    if (!made) made = &a.gameObject().AddComponent<HookCount>();
  };
  engine.Step(0.1f);
  EXPECT_EQ(a.updates, 2);
  EXPECT_EQ(b.updates, 1);
  EXPECT_EQ(late.updates, 1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->updates, 0) << "added during the frame: first updated in the next";
  engine.Step(0.1f);
  EXPECT_EQ(made->updates, 1);

  scene->Destroy(b.gameObject());
  engine.Step(0.1f);
  engine.Step(0.1f);
  EXPECT_EQ(a.updates, 5);
  EXPECT_EQ(scene->objects().size(), 1u);
}

TEST_F(SteadyFrameTest, WorldPoseMatchesPositionRotationAndScaleExactly) {
  Transform* parent = nullptr;
  std::vector<Transform*> chain;
  for (int i = 0; i < 20; ++i) {  // deeper than the pose walk keeps in its list
    auto& o = scene->CreateGameObject("level" + std::to_string(i), parent);
    o.transform().localPosition = {0.37f * static_cast<float>(i) - 1.1f, 2.3f - 0.71f * static_cast<float>(i),
                                   0.5f};
    o.transform().localEulerAngles = {0, 0, static_cast<float>(i % 3) * 17.3f};
    o.transform().localScale = {1.1f - 0.02f * static_cast<float>(i), i % 4 == 0 ? -0.9f : 1.3f, 1};
    parent = &o.transform();
    chain.push_back(parent);
  }
  for (const Transform* t : chain) {
    const WorldPose pose = t->worldPose();
    EXPECT_EQ(pose.position, t->position()) << t->gameObject().name;
    EXPECT_EQ(pose.rotationZ, t->rotationZ()) << t->gameObject().name;
    EXPECT_EQ(pose.scale, t->lossyScale()) << t->gameObject().name;
  }
}

TEST_F(SteadyFrameTest, DrawnSpritesAndCanvasesFollowChangesBetweenFrames) {
  engine.screen() = {1080, 1920, 1};
  Sprite square;
  square.name = "square";
  RecordingRenderer rec;
  auto camera = [&](const char* name) -> GameObject& {
    auto& o = scene->CreateGameObject(name);
    o.tag = "MainCamera";
    o.transform().localPosition = {0, 0, -100};
    o.AddComponent<Camera>();
    return o;
  };
  auto sprite = [&](GameObject& o) -> SpriteRenderer& {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = &square;
    return r;
  };
  auto counts = [&] {
    engine.Step(0.02f);
    RenderFrame(engine, rec);
    return std::pair{rec.Count(RecordingRenderer::CallType::Sprite),
                     rec.Count(RecordingRenderer::CallType::Text)};
  };
  using Counts = std::pair<int, int>;
  auto& first = camera("first camera");
  auto& a = scene->CreateGameObject("a");
  sprite(a);
  EXPECT_EQ(counts(), Counts(1, 0));

  auto& b = scene->CreateGameObject("b");
  sprite(b);
  sprite(a);  // a second renderer on an object already drawn
  EXPECT_EQ(counts(), Counts(3, 0));
  a.SetActive(false);
  EXPECT_EQ(counts(), Counts(1, 0));
  a.transform().SetParent(&b.transform());
  a.SetActive(true);
  b.GetComponent<SpriteRenderer>()->setEnabled(false);
  EXPECT_EQ(counts(), Counts(2, 0));

  first.tag = "Untagged";
  EXPECT_EQ(counts(), Counts(0, 0)) << "no main camera";
  auto& second = camera("second camera");
  EXPECT_EQ(counts(), Counts(2, 0));
  second.GetComponent<Camera>()->setEnabled(false);
  first.tag = "MainCamera";
  EXPECT_EQ(counts(), Counts(2, 0)) << "back to the first";

  auto& canvas = scene->CreateUIObject("Canvas");
  auto& ui = canvas.AddComponent<UI::Canvas>();
  scene->CreateUIObject("label", &canvas.transform()).AddComponent<UI::Text>().text = "Drachten";
  EXPECT_EQ(counts(), Counts(2, 1));
  ui.setEnabled(false);
  EXPECT_EQ(counts(), Counts(2, 0));
  ui.setEnabled(true);
  auto& outer = scene->CreateUIObject("outer");
  outer.AddComponent<UI::Canvas>();
  canvas.transform().SetParent(&outer.transform());
  EXPECT_EQ(counts(), Counts(2, 1)) << "drawn once, as part of the outer canvas";
  outer.SetActive(false);
  EXPECT_EQ(counts(), Counts(2, 0));
  outer.SetActive(true);

  scene->Destroy(b);  // and a below it
  EXPECT_EQ(counts(), Counts(0, 1));
  auto& kept = scene->CreateGameObject("in front of the camera", &first.transform());
  kept.transform().localPosition = {0, 0, 100};
  sprite(kept);
  engine.sceneManager().DontDestroyOnLoad(first);
  engine.sceneManager().LoadScene("Empty");  // swapped at the end of the next step
  EXPECT_EQ(counts(), Counts(1, 0)) << "only what the camera took along is left";
  EXPECT_EQ(rec.misuseCount(), 0);
}
