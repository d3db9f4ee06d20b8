#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "support/LogCapture.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The standard curves on a unit change, written out independently of the library.
double Reference(EaseType ease, double t) {
  switch (ease) {
    case EaseType::linear:
      return t;
    case EaseType::easeOutSine:
      return std::sin(t * kPi / 2);
    case EaseType::easeInOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case EaseType::easeOutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case EaseType::easeInOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case EaseType::easeOutElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * kPi) / 0.3) + 1;
    case EaseType::easeOutBounce: {
      const double n = 7.5625, d = 2.75;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
      if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
      return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
    }
    default:
      return NAN;
  }
}

// Answers the named tween callbacks the game's components use.
class Receiver : public Component, public IMessageReceiver {
 public:
  std::vector<TweenValue> updates;
  int completions = 0;
  bool OnMessage(std::string_view name, const TweenValue& value) override {
    if (name == "tweenOnUpdateMove") {
      updates.push_back(value);
      return true;
    }
    if (name == "tweenOnCompleteCallBack") {
      ++completions;
      return true;
    }
    return false;
  }
};

struct TweenTest : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  TweenSystem* tweens = nullptr;
  void SetUp() override {
    tweens = &engine.AddSystem<TweenSystem>(engine);
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
  }
  GameObject& Object(const char* name = "target") { return scene->CreateGameObject(name); }
  void Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
};
}  // namespace

TEST_F(TweenTest, ValueTweensFollowTheStandardCurvesAndEndExactly) {
  const EaseType eases[] = {EaseType::easeOutElastic, EaseType::easeInOutSine, EaseType::easeOutSine,
                            EaseType::easeInOutExpo,  EaseType::easeOutExpo,   EaseType::easeOutBounce,
                            EaseType::linear};
  constexpr float from = 2, to = 10.3f, dt = 1.0f / 16;
  for (EaseType ease : eases) {
    std::vector<float> values;
    int completed = 0;
    GameObject& o = Object();
    tweens->ValueTo(o, {{"from", from},
                        {"to", to},
                        {"time", 1.0},
                        {"easetype", ease},
                        {"onupdate", [&](float v) { values.push_back(v); }},
                        {"oncomplete", [&] { ++completed; }}});
    Run(20, dt);
    ASSERT_EQ(values.size(), 16u) << ToString(ease);
    for (size_t k = 0; k + 1 < values.size(); ++k) {
      const double t = (k + 1) * dt;
      EXPECT_NEAR(values[k], from + (to - from) * Reference(ease, t), 2e-4)
          << ToString(ease) << " at t=" << t;
    }
    EXPECT_EQ(values.back(), to) << ToString(ease) << ": the last update delivers \"to\" exactly";
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, EveryEaseStartsAtTheStartAndEndsAtTheEnd) {
  for (int i = 0; i < EnumCount<EaseType>(); ++i) {
    const auto ease = static_cast<EaseType>(i);
    const float end = ease == EaseType::punch ? 3 : 7;  // a punch swings out and comes back
    EXPECT_NEAR(Ease::Evaluate(ease, 3, 7, 0), 3, 1e-5) << ToString(ease);
    EXPECT_NEAR(Ease::Evaluate(ease, 3, 7, 1), end, 1e-5) << ToString(ease);
    EXPECT_NEAR(Ease::Evaluate(ease, 3, 7, 2), end, 1e-5) << ToString(ease) << " clamps t";
  }
  EXPECT_EQ(static_cast<int>(EaseType::easeOutElastic), 30);
  EXPECT_EQ(ToString(EaseType::punch), "punch");
}

TEST_F(TweenTest, EaseGivenByNameNumberOrValueIsTheSame) {
  const TweenArg spellings[] = {TweenArg(EaseType::easeOutElastic), TweenArg(std::string("EASEOUTELASTIC")),
                                TweenArg(30)};
  std::vector<std::vector<float>> runs;
  for (const auto& ease : spellings) {
    runs.emplace_back();
    auto& values = runs.back();
    TweenArgs args{{"from", 0.f}, {"to", 1.f}, {"time", 0.5f}};
    args.Set("easeType", ease);
    args.Set("onupdate", TweenFloatUpdate([&values](float v) { values.push_back(v); }));
    tweens->ValueTo(Object(), args);
    Run(10, 0.05f);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0], runs[2]);
  EXPECT_GT(*std::max_element(runs[0].begin(), runs[0].end()), 1.0f) << "elastic overshoots";
}

TEST_F(TweenTest, DelayWaitsBeforeTheFirstUpdate) {
  std::vector<float> values;
  tweens->ValueTo(Object(), {{"from", 0.f},
                             {"to", 1.f},
                             {"time", 0.5f},
                             {"delay", 0.5},
                             {"easetype", "linear"},
                             {"onupdate", [&](float v) { values.push_back(v); }}});
  Run(4, 0.125f);  // 0.5 s: the delay is just over
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], 0);
  Run(2, 0.125f);
  EXPECT_EQ(values.back(), 0.5f);
  Run(10, 0.125f);
  EXPECT_EQ(values.back(), 1.0f);
  EXPECT_EQ(tweens->runningCount(), 0);
}

TEST_F(TweenTest, TimeIsScaledGameTime) {
  engine.time().timeScale = 0.5f;
  int completed = 0;
  tweens->ValueTo(Object(),
                  {{"from", 0.f}, {"to", 1.f}, {"time", 1.f}, {"oncomplete", [&] { ++completed; }}});
  Run(15, 0.125f);
  EXPECT_EQ(completed, 0);
  Run(1, 0.125f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, NamedCallbacksReachTheReceiversOfTheirTargets) {
  GameObject& panel = Object("panel");
  GameObject& camera = Object("camera");
  auto& onCamera = camera.AddComponent<Receiver>();
  auto& onPanel = panel.AddComponent<Receiver>();
  tweens->ValueTo(panel, {{"from", Vector2{0, 0}},
                          {"to", Vector2{10, -20}},
                          {"time", 0.5f},
                          {"type", "rect"},
                          {"onupdatetarget", camera},
                          {"onupdate", "tweenOnUpdateMove"},
                          {"easetype", EaseType::easeInOutSine},
                          {"oncomplete", "tweenOnCompleteCallBack"},
                          {"onCompleteTarget", &panel}});
  Run(10, 0.0625f);
  ASSERT_EQ(onCamera.updates.size(), 8u);
  EXPECT_TRUE(onPanel.updates.empty());
  EXPECT_EQ(onCamera.updates.back().kind, TweenValue::Kind::Vector2);
  EXPECT_EQ(onCamera.updates.back().asVector2(), (Vector2{10, -20}));
  EXPECT_NEAR(onCamera.updates[3].asVector2().y, -10, 1e-4) << "half way through an in-out sine";
  EXPECT_EQ(onPanel.completions, 1);
  EXPECT_EQ(onCamera.completions, 0);
}

TEST_F(TweenTest, UnansweredCallbackNameWarnsOnceAndTheTweenRunsOn) {
  LogCapture log;
  GameObject& o = Object();
  o.AddComponent<Receiver>();
  int completed = 0;
  tweens->ValueTo(
      o, {{"from", 0.f}, {"to", 1.f}, {"time", 0.3f}, {"onupdate", "tweenOnUpdateZoom"}, {"oncomplete", [&] {
                                                                                            ++completed;
                                                                                          }}});
  Run(10, 0.05f);
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("tweenOnUpdateZoom"), std::string::npos);
}

TEST_F(TweenTest, BadOptionTablesStartNothingOrIgnoreTheBadOption) {
  LogCapture log;
  GameObject& o = Object();
  EXPECT_FALSE(tweens->ValueTo(o, {{"to", 1.f}}));
  EXPECT_FALSE(tweens->ValueTo(o, {{"from", 0.f}, {"to", Vector2{1, 1}}}));
  EXPECT_FALSE(tweens->MoveTo(o, {{"time", 1.f}}));
  EXPECT_EQ(log.Lines().size(), 3u);
  log.Clear();
  const TweenHandle h =
      tweens->MoveTo(o, {{"x", 1.f}, {"looptype", "pingPong"}, {"easetype", "wobbly"}, {"time", "1"}});
  EXPECT_TRUE(tweens->IsRunning(h));
  EXPECT_EQ(log.Lines().size(), 3u) << "unknown key, unknown ease, wrong kind";
  Run(25, 0.05f);  // defaults: one second
  EXPECT_EQ(o.transform().position().x, 1);
}

TEST_F(TweenTest, MoveFromJumpsAtOnceAndReturnsToWhereItStood) {
  GameObject& parent = Object("parent");
  parent.transform().localPosition = {100, 0, 0};
  GameObject& panel = scene->CreateGameObject("panel", &parent.transform());
  panel.transform().localPosition = {10, 20, 0};
  tweens->MoveFrom(panel, {{"y", 1000.f}, {"easeType", "easeOutElastic"}, {"time", 0.7}});
  EXPECT_EQ(panel.transform().position(), (Vector3{110, 1000, 0})) << "world coordinates, other axes kept";
  Run(5, 0.05f);
  const Vector3 mid = panel.transform().position();
  EXPECT_EQ(mid.x, 110);
  EXPECT_NEAR(mid.y, 1000 + (20 - 1000) * Reference(EaseType::easeOutElastic, 0.25 / 0.7), 0.05);
  Run(10, 0.05f);
  EXPECT_EQ(panel.transform().localPosition, (Vector3{10, 20, 0}));
}

TEST_F(TweenTest, MoveFromWithDelayWaitsAtTheGivenPlace) {
  GameObject& o = Object();
  o.transform().localPosition = {3, 4, 0};
  tweens->MoveFrom(o, {{"x", -0.5f}, {"time", 0.7f}, {"delay", 0.2f}, {"easeType", "easeOutElastic"}});
  Run(3, 0.05f);
  EXPECT_EQ(o.transform().position(), (Vector3{-0.5f, 4, 0}));
  Run(20, 0.05f);
  EXPECT_EQ(o.transform().position(), (Vector3{3, 4, 0}));
}

TEST_F(TweenTest, MoveToStartsWhereTheObjectIsAfterItsDelay) {
  GameObject& background = Object("background");
  background.transform().localPosition = {0, 5, 1};
  tweens->MoveTo(background, {{"x", 4}, {"easeType", "easeInOutExpo"}, {"time", 1.5}, {"delay", 0.125f}});
  engine.Step(0.0625f);
  background.transform().localPosition.x = -2;  // moved by someone else before the tween starts
  engine.Step(0.0625f);                         // starts now, at t = 0
  EXPECT_EQ(background.transform().position().x, -2);
  Run(12, 0.0625f);  // 0.75 s in: half way
  EXPECT_NEAR(background.transform().position().x, 1, 1e-4);
  EXPECT_EQ(background.transform().position().y, 5);
  Run(20, 0.0625f);
  EXPECT_EQ(background.transform().position(), (Vector3{4, 5, 1}));
}

TEST_F(TweenTest, MovingAUiObjectChangesItsLayout) {
  GameObject& canvas = scene->CreateUIObject("canvas");
  canvas.rectTransform()->sizeDelta = {800, 600};
  GameObject& panel = scene->CreateUIObject("panel", &canvas.transform());
  panel.rectTransform()->anchoredPosition = {50, 40};
  tweens->MoveFrom(panel, {{"x", -0.5f}, {"time", 0.5f}, {"easeType", "linear"}});
  panel.rectTransform()->ApplyLayout();
  EXPECT_FLOAT_EQ(panel.transform().position().x, -0.5f) << "the layout keeps the jump";
  Run(5, 0.05f);
  panel.rectTransform()->ApplyLayout();
  EXPECT_NEAR(panel.transform().position().x, -0.5f + 50.5f * 0.5f, 1e-3);
  Run(6, 0.05f);
  EXPECT_EQ(panel.rectTransform()->anchoredPosition, (Vector2{50, 40}));
}

TEST_F(TweenTest, PunchScaleSwingsAndSettlesOnTheOriginalScale) {
  GameObject& o = Object();
  o.transform().localScale = {2, 2, 2};
  tweens->PunchScale(o, {{"x", -0.5f}, {"time", 0.7f}});
  float lowest = 2, highest = 2;
  for (int i = 0; i < 13; ++i) {
    engine.Step(0.05f);
    lowest = std::min(lowest, o.transform().localScale.x);
    highest = std::max(highest, o.transform().localScale.x);
    EXPECT_EQ(o.transform().localScale.y, 2);
  }
  EXPECT_LT(lowest, 1.8f);
  EXPECT_GT(highest, 2.0f) << "an elastic punch swings both ways";
  Run(3, 0.05f);
  EXPECT_EQ(o.transform().localScale, (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, ANewMoveEndsTheRunningOneSoTheObjectStillEndsInPlace) {
  GameObject& o = Object();
  o.transform().localPosition = {10, 0, 0};
  tweens->MoveFrom(o, {{"x", -0.5f}, {"time", 0.7f}});
  Run(3, 0.05f);
  tweens->MoveFrom(o, {{"x", -0.5f}, {"time", 0.7f}});  // shown again before the first move ended
  EXPECT_EQ(tweens->Count(o), 1);
  Run(20, 0.05f);
  EXPECT_EQ(o.transform().position().x, 10);

  std::vector<float> xs, ys;
  tweens->ValueTo(
      o, {{"from", 0.f}, {"to", 1.f}, {"time", 0.2f}, {"onupdate", [&](float v) { xs.push_back(v); }}});
  tweens->ValueTo(
      o, {{"from", 0.f}, {"to", 2.f}, {"time", 0.2f}, {"onupdate", [&](float v) { ys.push_back(v); }}});
  Run(5, 0.05f);
  EXPECT_EQ(xs.back(), 1);
  EXPECT_EQ(ys.back(), 2) << "value tweens on one object run side by side";
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
  LogCapture log;
  GameObject& o = Object();
  GameObject& receiverObject = Object("receiver");
  auto& receiver = receiverObject.AddComponent<Receiver>();
  int updates = 0, completed = 0;
  tweens->MoveTo(o,
                 {{"x", 5.f}, {"time", 1.f}, {"onupdate", [&](Vector3) { ++updates; }}, {"oncomplete", [&] {
                                                                                           ++completed;
                                                                                         }}});
  tweens->ValueTo(
      o, {{"from", 0.f}, {"to", 1.f}, {"onupdatetarget", receiverObject}, {"onupdate", "tweenOnUpdateMove"}});
  Run(3, 0.05f);
  scene->Destroy(o);
  Run(30, 0.05f);
  EXPECT_EQ(updates, 3) << "none after the frame of the destroy";
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(receiver.updates.size(), 3u);
  EXPECT_EQ(tweens->runningCount(), 0);

  GameObject& other = Object();
  tweens->ValueTo(
      other,
      {{"from", 0.f}, {"to", 1.f}, {"onupdatetarget", receiverObject}, {"onupdate", "tweenOnUpdateMove"}});
  scene->Destroy(receiverObject);
  Run(3, 0.05f);
  EXPECT_EQ(tweens->runningCount(), 0) << "its callback object is gone";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenTest, InactiveTargetPausesAndStopEndsWithoutCompletion) {
  GameObject& o = Object();
  int completed = 0;
  const TweenHandle h = tweens->MoveTo(
      o, {{"x", 1.f}, {"time", 0.5f}, {"easetype", "linear"}, {"oncomplete", [&] { ++completed; }}});
  Run(3, 0.05f);
  o.SetActive(false);
  Run(20, 0.05f);
  EXPECT_NEAR(o.transform().position().x, 0.3f, 1e-4);
  o.SetActive(true);
  Run(2, 0.05f);
  EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-4);
  tweens->Stop(h);
  Run(10, 0.05f);
  EXPECT_FALSE(tweens->IsRunning(h));
  EXPECT_EQ(completed, 0);
  EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-4);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  GameObject& o = Object();
  std::vector<float> values;
  auto& system = *tweens;
  system.ValueTo(o, {{"from", 0.f}, {"to", 1.f}, {"time", 0.1f}, {"oncomplete", [&] {
                                                                    system.ValueTo(
                                                                        o, {{"from", 5.f},
                                                                            {"to", 6.f},
                                                                            {"time", 0.1f},
                                                                            {"onupdate", [&](float v) {
                                                                               values.push_back(v);
                                                                             }}});
                                                                  }}});
  Run(6, 0.05f);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 6);
}

TEST_F(TweenTest, TweensFacadeNeedsTheSystem) {
  GameObject& o = Object();
  EXPECT_TRUE(Tweens::MoveTo(o, {{"x", 1.f}}));
  Engine bare;
  bare.sceneManager().Register("Empty", [](Scene&) {});
  bare.sceneManager().LoadSceneNow("Empty");
  GameObject& lonely = bare.sceneManager().activeScene()->CreateGameObject("lonely");
  LogCapture log;
  EXPECT_FALSE(Tweens::MoveTo(lonely, {{"x", 1.f}}));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(TweenTest, WithLessMotionEveryTweenIsShortAndNothingSwingsOrPunches) {
  engine.accessibility().reducedMotionAsked = true;
  constexpr float dt = 1.0f / 20;
  std::vector<float> values;
  int completed = 0;
  tweens->ValueTo(Object(), {{"from", 0.0f},
                             {"to", 100.0f},
                             {"time", 1.5},
                             {"easetype", EaseType::easeOutElastic},
                             {"onupdate", [&](float v) { values.push_back(v); }},
                             {"oncomplete", [&] { ++completed; }}});
  Run(6, dt);
  EXPECT_EQ(completed, 1) << "done within " << TweenSystem::kReducedMotionSeconds << " s, not 1.5";
  ASSERT_FALSE(values.empty());
  for (float v : values) EXPECT_LE(v, 100.0f) << "no overshoot";
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "no swing back";
  EXPECT_EQ(values.back(), 100.0f);

  GameObject& punched = Object("punched");
  tweens->PunchScale(punched, {{"amount", 0.5f}, {"time", 1.0}});
  Run(1, dt);
  EXPECT_EQ(punched.transform().localScale, Vector3::one()) << "a punch is left out";

  // The platform's wish counts as much as the option.
  engine.accessibility() = {};
  engine.accessibility().reducedMotionPlatform = true;
  int done = 0;
  tweens->ValueTo(Object(), {{"from", 0.0f}, {"to", 1.0f}, {"time", 2.0}, {"oncomplete", [&] { ++done; }}});
  Run(6, dt);
  EXPECT_EQ(done, 1);
}
