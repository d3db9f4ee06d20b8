#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

namespace {
struct AnimatorTest : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  void SetUp() override {
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
  }
  Animator& Make(std::shared_ptr<const AnimatorController> graph) {
    return scene->CreateGameObject("animated").AddComponent<Animator>(std::move(graph));
  }
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine.Step(dt);
  }
};

// "go" is only taken from A, "back" only from B.
std::shared_ptr<const AnimatorController> TwoStates() {
  auto g = std::make_shared<AnimatorController>("two");
  g->AddTrigger("go").AddTrigger("back").AddState("A").AddState("B");
  g->AddTransition("A", "B").IfTrigger("go");
  g->AddTransition("B", "A").IfTrigger("back");
  return g;
}
}  // namespace

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesItAndIsUsedOnce) {
  Animator& a = Make(TwoStates());
  a.SetTrigger("go");
  EXPECT_EQ(a.GetCurrentStateName(0), "B");
  EXPECT_FALSE(a.IsTriggerSet("go")) << "consumed by A -> B";

  a.SetTrigger("go");  // no transition out of B needs it
  engine.Step(0.1f);
  EXPECT_EQ(a.GetCurrentStateName(0), "B");
  EXPECT_TRUE(a.IsTriggerSet("go"));

  a.SetTrigger("back");  // B -> A, and the waiting trigger takes A -> B at once
  EXPECT_EQ(a.GetCurrentStateName(0), "B");
  EXPECT_FALSE(a.IsTriggerSet("go"));
  EXPECT_FALSE(a.IsTriggerSet("back"));

  a.SetTrigger("go");
  a.ResetTrigger("go");
  a.SetTrigger("back");
  EXPECT_EQ(a.GetCurrentStateName(0), "A") << "a reset trigger is gone";
}

TEST_F(AnimatorTest, TouchButtonFollowsTheMarkerSequence) {
  Animator& a = Make(AnimatorGraphs::TouchButton());
  EXPECT_EQ(a.GetCurrentStateName(0), "Idle");
  EXPECT_TRUE(a.GetBool("Idle")) << "declared initially true";

  struct Step {
    const char* action;
    const char* expected;
  };
  auto apply = [&](const std::string& action) {
    if (action == "disable") {
      a.SetBool("Disabled", true);
      a.SetBool("Idle", false);
    } else if (action == "enable") {
      a.SetBool("Disabled", false);
      a.SetBool("Idle", true);
    } else if (action == "press") {
      a.SetBool("Idle", false);
      a.SetBool("Pressed", true);
    } else if (action == "release") {
      a.SetBool("Idle", true);
      a.SetBool("Pressed", false);
    } else {
      if (action == "Highlight") a.SetBool("Disabled", false);
      a.SetTrigger(action);
    }
  };
  const Step steps[] = {
      {"disable", "Disabled"},    {"enable", "Idle"},     {"press", "Pressed"},     {"release", "Idle"},
      {"Highlight", "Highlight"}, {"Canceled", "Idle"},   {"Positive", "Positive"}, {"Negative", "Negative"},
      {"Strong", "Strong"},       {"Strong2", "Strong2"}, {"Canceled", "Idle"},
  };
  for (const auto& s : steps) {
    apply(s.action);
    engine.Step(0.02f);
    EXPECT_EQ(a.GetCurrentStateName(0), s.expected) << "after " << s.action;
  }
}

TEST_F(AnimatorTest, CancelWhileDisabledGoesThroughIdleBackToDisabled) {
  Animator& a = Make(AnimatorGraphs::TouchButton());
  a.SetBool("Disabled", true);
  a.SetTrigger("Strong");
  EXPECT_EQ(a.GetCurrentStateName(0), "Strong");
  a.SetTrigger("Canceled");
  EXPECT_EQ(a.GetCurrentStateName(0), "Disabled");
  EXPECT_FALSE(a.IsTriggerSet("Canceled"));
}

TEST_F(AnimatorTest, CancelInIdleLeavesNoTriggerBehindForALaterHighlight) {
  Animator& a = Make(AnimatorGraphs::TouchButton());
  a.SetTrigger("Canceled");  // e.g. a delayed release arriving after the look ended by itself
  EXPECT_FALSE(a.IsTriggerSet("Canceled"));
  a.SetTrigger("Highlight");
  engine.Step(0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Highlight"));
}

TEST_F(AnimatorTest, FeedbackStatesReturnToIdleAfterTheirExitTime) {
  Animator& a = Make(AnimatorGraphs::TouchButton());
  for (const char* trigger : {"Positive", "Negative"}) {
    a.SetTrigger(trigger);
    Run(AnimatorGraphs::kFeedbackSeconds - 0.1f);
    EXPECT_EQ(a.GetCurrentStateName(0), trigger);
    EXPECT_NEAR(a.timeInState(), AnimatorGraphs::kFeedbackSeconds - 0.1f, 1e-3f);
    Run(0.15f);
    EXPECT_EQ(a.GetCurrentStateName(0), "Idle") << trigger;
  }
  a.SetTrigger("Highlight");
  Run(10);
  EXPECT_EQ(a.GetCurrentStateName(0), "Highlight") << "a highlight stays until cancelled";
}

TEST_F(AnimatorTest, CountdownFloatChoosesCalmOrUrgent) {
  Animator& a = Make(AnimatorGraphs::Countdown());
  EXPECT_EQ(a.GetCurrentStateName(0), "Calm") << "before the first update";
  const struct {
    float interval;
    const char* state;
  } cases[] = {{11, "Calm"},  {6, "Calm"},    {5, "Urgent"},   {3, "Urgent"},
               {0, "Urgent"}, {5.5f, "Calm"}, {4.9f, "Urgent"}};
  for (const auto& c : cases) {
    a.SetFloat("interval", c.interval);
    EXPECT_EQ(a.GetCurrentStateName(0), c.state) << c.interval;
    EXPECT_FLOAT_EQ(a.GetFloat("interval"), c.interval);
  }
}

TEST_F(AnimatorTest, SwitchAndStarGraphs) {
  Animator& sw = Make(AnimatorGraphs::Switch());
  EXPECT_EQ(sw.GetCurrentStateName(0), "Off");
  sw.SetTrigger("On");
  EXPECT_EQ(sw.GetCurrentStateName(0), "On");
  sw.SetTrigger("On");
  sw.SetTrigger("Off");
  EXPECT_EQ(sw.GetCurrentStateName(0), "Off");
  EXPECT_FALSE(sw.IsTriggerSet("On"));

  Animator& star = Make(AnimatorGraphs::Star());
  EXPECT_EQ(star.GetCurrentStateName(0), "Hidden");
  EXPECT_EQ(star.look().alpha, 0);
  star.SetTrigger("start");
  EXPECT_EQ(star.GetCurrentStateName(0), "PopIn");
  Run(1);
  EXPECT_EQ(star.GetCurrentStateName(0), "Shown");
  EXPECT_FLOAT_EQ(star.look().scale, 1);
  EXPECT_FLOAT_EQ(star.look().alpha, 1);
}

TEST_F(AnimatorTest, MapGraph) {
  Animator& a = Make(AnimatorGraphs::Map());
  a.SetBool("Disabled", true);
  EXPECT_EQ(a.GetCurrentStateName(0), "Disabled");
  a.SetBool("Disabled", false);
  a.SetTrigger("Strong");
  EXPECT_EQ(a.GetCurrentStateName(0), "Strong");
  a.SetTrigger("Highlight");
  EXPECT_EQ(a.GetCurrentStateName(0), "Highlight");
  a.SetBool("Disabled", true);
  EXPECT_EQ(a.GetCurrentStateName(0), "Disabled");
}

TEST_F(AnimatorTest, UndeclaredOrMistypedParametersAreIgnoredQuietly) {
  LogCapture log;
  Animator& a = Make(AnimatorGraphs::Switch());
  a.SetBool("Idle", true);
  a.SetFloat("interval", 3);
  a.SetTrigger("Highlight");
  a.ResetTrigger("Highlight");
  a.SetBool("On", true);  // a trigger, not a bool
  EXPECT_FALSE(a.GetBool("Idle"));
  EXPECT_EQ(a.GetFloat("interval"), 0);
  EXPECT_FALSE(a.HasParameter("Idle"));
  EXPECT_TRUE(a.HasParameter("On"));
  EXPECT_EQ(a.GetCurrentStateName(0), "Off");
  EXPECT_TRUE(log.Lines().empty());

  Animator& bare = scene->CreateGameObject("bare").AddComponent<Animator>();
  bare.SetTrigger("start");
  EXPECT_EQ(bare.GetCurrentStateName(0), "");
  EXPECT_FALSE(bare.GetCurrentAnimatorStateInfo(0).IsName(""));
  EXPECT_EQ(a.GetCurrentStateName(1), "") << "one layer only";
  engine.Step(0.1f);
}

TEST_F(AnimatorTest, LookBlendsIntoTheNewStateAndPulses) {
  Animator& a = Make(AnimatorGraphs::TouchButton());
  const AnimatorLook idle = a.look();
  EXPECT_FLOAT_EQ(idle.scale, 1);
  a.SetTrigger("Positive");
  engine.Step(0.05f);  // half of the 0.1 s blend
  const AnimatorLook mid = a.look();
  const auto graph = AnimatorGraphs::TouchButton();
  const AnimatorLook positive = graph->states()[static_cast<size_t>(graph->FindState("Positive"))].look;
  EXPECT_NEAR(mid.scale, (1 + positive.scale) / 2, 1e-3f);
  EXPECT_NEAR(mid.tint.r, 0.5f, 1e-3f);
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(a.look().scale, positive.scale);
  EXPECT_EQ(a.look().color(), positive.tint.WithAlpha(positive.alpha));

  a.SetTrigger("Highlight");
  float low = 10, high = 0;
  for (int i = 0; i < 40; ++i) {
    engine.Step(0.05f);
    low = std::min(low, a.look().scale);
    high = std::max(high, a.look().scale);
  }
  EXPECT_GT(high - low, 0.2f) << "the highlight pulses in scale";
}

TEST_F(AnimatorTest, AuthoringMistakesAreLoggedAndNeverTaken) {
  LogCapture log;
  auto g = std::make_shared<AnimatorController>("faulty");
  g->AddBool("ok").AddState("A").AddState("B");
  g->AddTransition("A", "Nowhere").IfBool("ok", true);
  g->AddTransition("Nowhere", "A");
  g->AddTransition("A", "B").IfBool("missing", true);
  EXPECT_EQ(g->transitions().size(), 1u);
  EXPECT_EQ(log.Lines().size(), 3u);
  Animator& a = Make(g);
  a.SetBool("ok", true);
  engine.Step(0.1f);
  EXPECT_EQ(a.GetCurrentStateName(0), "A");
}
