#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace {
// Pushes every hook it receives onto a shared list, tagged with its name.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { log_.push_back(id_ + ".Awake"); }
  void OnEnable() override { log_.push_back(id_ + ".OnEnable"); }
  void Start() override { log_.push_back(id_ + ".Start"); }
  void Update() override { log_.push_back(id_ + ".Update"); }
  void LateUpdate() override { log_.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { log_.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(id_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& log_;
  std::string id_;
};

struct EngineFixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the engine: teardown hooks still record
  Engine engine;
  Scene* scene = nullptr;
  void SetUp() override {
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
  }
};
}  // namespace

TEST_F(EngineFixture, LifecycleRunsInOrderAcrossFrames) {
  auto& o = scene->CreateGameObject("a");
  o.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.Step(0.1f);
  engine.Step(0.1f);
  o.SetActive(false);
  scene->Destroy(o);
  EXPECT_TRUE(o.destroyPending());
  engine.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                           "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineFixture, InactiveParentDefersAwakeAndDisablesChildren) {
  auto& parent = scene->CreateGameObject("parent");
  auto& child = scene->CreateGameObject("child", &parent.transform());
  parent.SetActive(false);
  child.AddComponent<Recorder>(log, "c");
  EXPECT_TRUE(log.empty()) << "no Awake while the parent is inactive";
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  engine.Step(0.1f);
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "c.OnDisable");
  EXPECT_EQ(engine.Find("child"), nullptr) << "Find sees active objects only";
}

TEST_F(EngineFixture, DestroyIsDeferredAndWeakLinksReadEmptyAfterwards) {
  auto& o = scene->CreateGameObject("marker");
  auto& child = scene->CreateGameObject("marker", &o.transform());
  auto& rec = child.AddComponent<Recorder>(log, "r");
  Ref<GameObject> objectRef = o.ref();
  Ref<Recorder> componentRef = rec.ref<Recorder>();
  scene->Destroy(o);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  EXPECT_TRUE(componentRef);
  engine.Step(0.1f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.get(), nullptr);
  EXPECT_TRUE(scene->objects().empty());
  EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(EngineFixture, DelayedCallsAndRoutinesFireOnGameTime) {
  auto& o = scene->CreateGameObject("timer");
  auto& rec = o.AddComponent<Recorder>(log, "t");
  std::vector<float> fired;
  rec.Invoke([&] { fired.push_back(engine.time().time); }, 1.25f);
  std::vector<std::string> steps;
  rec.StartCoroutine(MakeSteps({[&] {
                                  steps.push_back("first");
                                  return Yield::Seconds(0.5f);
                                },
                                [&] {
                                  steps.push_back("after 0.5");
                                  return Yield::Nested(MakeDelayed(0.5f, [&] { steps.push_back("nested"); }));
                                },
                                [&] {
                                  steps.push_back("after nested");
                                  return Yield::Done();
                                }}));
  EXPECT_EQ(steps, (std::vector<std::string>{"first"})) << "a routine runs at once to its first wait";
  for (int i = 0; i < 4; ++i) engine.Step(0.1f);  // t = 0.4
  EXPECT_EQ(steps.size(), 1u);
  for (int i = 0; i < 2; ++i) engine.Step(0.1f);  // t = 0.6
  EXPECT_EQ(steps.size(), 2u);
  for (int i = 0; i < 6; ++i) engine.Step(0.1f);  // t = 1.2
  EXPECT_TRUE(fired.empty());
  engine.Step(0.1f);  // t = 1.3
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 1.3f, 1e-4f) << "first frame at or after 1.25 s";
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "after 0.5", "nested", "after nested"}));
}

TEST_F(EngineFixture, DestroyedOwnerDropsCallsAndDeactivationStopsRoutines) {
  auto& a = scene->CreateGameObject("a");
  auto& ra = a.AddComponent<Recorder>(log, "a");
  int calls = 0, loops = 0;
  ra.Invoke([&] { ++calls; }, 0.2f);
  auto& b = scene->CreateGameObject("b");
  auto& rb = b.AddComponent<Recorder>(log, "b");
  rb.StartCoroutine(MakeLoop([&] {
    ++loops;
    return Yield::NextFrame();
  }));
  scene->Destroy(a);
  engine.Step(0.1f);
  b.SetActive(false);
  const int loopsBefore = loops;
  for (int i = 0; i < 5; ++i) engine.Step(0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(loops, loopsBefore);
  EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(EngineFixture, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  std::vector<std::string> built;
  engine.sceneManager().Register("Game", [&](Scene& s) {
    built.push_back(s.name());
    s.CreateGameObject("GameLevel");
  });
  auto& keeper = scene->CreateGameObject("keeper");
  engine.sceneManager().DontDestroyOnLoad(keeper);
  auto op = engine.sceneManager().LoadSceneAsync("Game");
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    engine.Step(0.1f);
    progress.push_back(op->progress);
  }
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_LT(progress.front(), 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(built.empty());
  op->allowSceneActivation = true;
  engine.Step(0.1f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(built, (std::vector<std::string>{"Game"}));
  EXPECT_NE(engine.Find("GameLevel"), nullptr);
  EXPECT_NE(engine.Find("keeper"), nullptr) << "survives the scene change";
}

TEST_F(EngineFixture, UnknownSceneIsLoggedAndIgnored) {
  engine.sceneManager().LoadScene("Nope");
  engine.Step(0.1f);
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Empty");
}

namespace {
struct Padding {
  virtual ~Padding() = default;
  double room[3] = {1, 2, 3};
};
struct Speaker {
  virtual ~Speaker() = default;
  virtual int Says() const = 0;
};
// The interface sits after another base, away from the Component, so a cast moves the pointer.
class Loud : public Component, public Padding, public Speaker {
 public:
  explicit Loud(int says) : says_(says) {}
  int Says() const override { return says_; }

 private:
  int says_;
};
class Quiet : public Component {};
}  // namespace

// Lookups by type remember per class whether and where it holds the type asked for: the
// answer must hold for every object of the class, and for other classes their own.
TEST_F(EngineFixture, GetComponentFindsInterfacesAndBasesOnEveryObject) {
  GameObject& first = scene->CreateGameObject("first");
  first.AddComponent<Quiet>();
  first.AddComponent<Loud>(1);
  GameObject& second = scene->CreateGameObject("second");
  second.AddComponent<Loud>(2);
  GameObject& quiet = scene->CreateGameObject("quiet");
  quiet.AddComponent<Quiet>();
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(first.GetComponent<Speaker>(), nullptr);
    EXPECT_EQ(first.GetComponent<Speaker>()->Says(), 1);
    EXPECT_EQ(second.GetComponent<Speaker>()->Says(), 2);
    EXPECT_EQ(quiet.GetComponent<Speaker>(), nullptr);
    EXPECT_EQ(second.GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(static_cast<Component*>(second.GetComponent<Loud>()), second.components().back().get());
    EXPECT_EQ(engine.FindObjectsOfType<Speaker>().size(), 2u);
  }
}

// Tag lookups keep their answer while the objects stay as they are, and see every change:
// the first active object with the tag, made, hidden, shown or destroyed since.
TEST_F(EngineFixture, FindWithTagFollowsTheObjectsAsTheyChange) {
  EXPECT_EQ(engine.FindWithTag("Lock"), nullptr);
  GameObject& first = scene->CreateGameObject("first");
  first.tag = "Lock";
  EXPECT_EQ(engine.FindWithTag("Lock"), &first);
  EXPECT_EQ(engine.FindWithTag("Lock"), &first);
  GameObject& second = scene->CreateGameObject("second");
  second.tag = "Lock";
  first.SetActive(false);
  EXPECT_EQ(engine.FindWithTag("Lock"), &second);
  first.SetActive(true);
  EXPECT_EQ(engine.FindWithTag("Lock"), &first) << "the first in order again";
  scene->Destroy(first);
  EXPECT_EQ(engine.FindWithTag("Lock"), &second) << "a destroyed one is not found, even before it goes";
  engine.Step(1.0f / 60);
  EXPECT_EQ(engine.FindWithTag("Lock"), &second);
  EXPECT_EQ(engine.FindWithTag("Other"), nullptr);
}

namespace {
// Logs its phases; the first one to run adds more systems, as a click that asks for a system
// the engine has not made yet does.
class PhaseSystem : public EngineSystem {
 public:
  PhaseSystem(Engine& engine, std::vector<std::string>& log, std::string id, int adds)
      : engine_(engine), log_(log), id_(std::move(id)), adds_(adds) {}
  void EarlyUpdate() override {
    log_.push_back(id_ + ".EarlyUpdate");
    for (; adds_ > 0; --adds_) engine_.AddSystem<PhaseSystem>(engine_, log_, id_ + "+", 0);
  }
  void EndOfFrame() override { log_.push_back(id_ + ".EndOfFrame"); }

 private:
  Engine& engine_;
  std::vector<std::string>& log_;
  std::string id_;
  int adds_;
};
}  // namespace

// The list of systems moves as systems are added (enough of them to move it for sure).
TEST_F(EngineFixture, ASystemAddedWhileTheSystemsRunTakesPartFromThatPhaseOn) {
  engine.AddSystem<PhaseSystem>(engine, log, "a", 16);
  engine.Step(1.0f / 60);
  ASSERT_EQ(log.size(), 34u);
  EXPECT_EQ(log[0], "a.EarlyUpdate");
  EXPECT_EQ(log[1], "a+.EarlyUpdate") << "in the phase it was added in";
  EXPECT_EQ(log[16], "a+.EarlyUpdate");
  EXPECT_EQ(log[17], "a.EndOfFrame");
  EXPECT_EQ(log[33], "a+.EndOfFrame");
}

TEST(Event, ListenersMayRemoveThemselvesWhileRaised) {
  Event<int> e;
  std::vector<int> calls;
  Event<int>::Connection self = 0;
  self = e.AddListener([&](int v) {
    calls.push_back(v);
    e.RemoveListener(self);
    e.AddListener([&](int w) { calls.push_back(w * 10); });
  });
  e.AddListener([&](int v) { calls.push_back(v + 100); });
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 101, 102, 20}));
}

TEST(TransformTest, WorldPositionFollowsParentsAndSetParentCanKeepIt) {
  Engine engine;
  engine.sceneManager().Register("S", [](Scene&) {});
  engine.sceneManager().LoadSceneNow("S");
  Scene& s = *engine.sceneManager().activeScene();
  auto& parent = s.CreateGameObject("p");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = {2, 2, 2};
  parent.transform().localEulerAngles = {0, 0, 90};
  auto& child = s.CreateGameObject("c", &parent.transform());
  child.transform().localPosition = {1, 0, 0};
  const Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  auto& other = s.CreateGameObject("o");
  child.transform().SetParent(&other.transform(), true);
  EXPECT_NEAR(child.transform().position().y, 2, 1e-4);
  child.transform().setPosition({5, 5, 0});
  EXPECT_NEAR(child.transform().localPosition.x, 5, 1e-4);
}

// Renderers take their plane from TransformPoints; it must be TransformPoint to the bit, or
// a renderer whose plane is compared with the last one would see moves that never happened.
TEST(TransformTest, TransformPointsMatchesTransformPointExactly) {
  Engine engine;
  engine.sceneManager().Register("S", [](Scene&) {});
  engine.sceneManager().LoadSceneNow("S");
  Scene& s = *engine.sceneManager().activeScene();
  auto& root = s.CreateGameObject("root");
  root.transform().localPosition = {3.3f, -1.7f, 0.25f};
  root.transform().localScale = {1.7f, 0.6f, 1};
  root.transform().localEulerAngles = {0, 0, 33.3f};
  auto& mid = s.CreateGameObject("mid", &root.transform());
  mid.transform().localPosition = {-0.1f, 7, 0};
  auto& leaf = s.CreateGameObject("leaf", &mid.transform());
  leaf.transform().localScale = {0.37f, -2.1f, 1};
  leaf.transform().localEulerAngles = {0, 0, -121};
  leaf.transform().localPosition = {0.5f, 0.125f, -1};
  const Vector3 local[3] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -4.5f, 2}};
  Vector3 points[3] = {local[0], local[1], local[2]};
  leaf.transform().TransformPoints(points);
  for (int i = 0; i < 3; ++i) {
    const Vector3 one = leaf.transform().TransformPoint(local[i]);
    EXPECT_EQ(points[i].x, one.x) << i;
    EXPECT_EQ(points[i].y, one.y) << i;
    EXPECT_EQ(points[i].z, one.z) << i;
  }
}
