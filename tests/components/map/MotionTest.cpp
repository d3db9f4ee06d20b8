#include <gtest/gtest.h>

#include <cmath>

#include "MapSceneFixture.h"
#include "components/map/FadeAlpha.h"
#include "components/map/RandomSlowMove.h"
#include "components/map/UIMoveInSomething.h"
#include "components/map/UIMoveInSomethingMore.h"
#include "components/map/UIMoveOutAndDisable.h"
#include "components/map/UIPunchInSomething.h"
#include "components/map/testSized.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
struct MotionScene : MapScene {
  GameObject& At(const char* name, Vector3 p, Transform* parent = nullptr) {
    auto& o = scene->CreateGameObject(name, parent);
    o.transform().localPosition = p;
    return o;
  }
};

TEST_F(MotionScene, FadeOutWaitsItsDelayThenEndsAtExactlyZero) {
  auto& o = scene->CreateUIObject("question");
  auto& text = o.AddComponent<UI::Text>();
  text.color.a = 0.7f;
  auto& fade = o.AddComponent<FadeAlpha>();
  Step();
  fade.StartFadeOut(0.5f, 1);
  Wait(0.95f);
  EXPECT_FLOAT_EQ(text.color.a, 0.7f);
  Wait(0.3f);  // 1.25 s: half way
  EXPECT_NEAR(text.color.a, 0.5f, 0.04f);
  EXPECT_TRUE(fade.inFade);
  Wait(0.3f);
  EXPECT_EQ(text.color.a, 0);
  EXPECT_FALSE(fade.inFade);
  EXPECT_EQ(text.color.r, 1);  // only the alpha changes
}

TEST_F(MotionScene, ANewFadeReplacesTheOneInProgress) {
  auto& o = scene->CreateUIObject("question");
  auto& text = o.AddComponent<UI::Text>();
  auto& fade = o.AddComponent<FadeAlpha>();
  Step();
  fade.StartFadeOut(1, 0);
  Wait(0.5f);
  EXPECT_LT(text.color.a, 0.6f);
  fade.StartFadeIn(0.2f, 0);
  Wait(0.1f);
  EXPECT_GT(text.color.a, 0.3f);
  EXPECT_LT(text.color.a, 0.7f);
  Wait(0.2f);
  EXPECT_EQ(text.color.a, 1);
}

TEST_F(MotionScene, MoveInComesBackFromTheDisplacementOnEveryEnable) {
  GameObject& panel = At("panel", {100, 40, 0});
  auto& holder = scene->CreateGameObject("holder");
  holder.SetActive(false);
  holder.AddComponent<UIMoveInSomething>().target = panel.ref();
  holder.SetActive(true);
  EXPECT_FLOAT_EQ(panel.transform().position().x, -0.5f);
  EXPECT_FLOAT_EQ(panel.transform().position().y, 40);
  Wait(0.75f);
  EXPECT_EQ(panel.transform().position(), Vector3(100, 40, 0));
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_FLOAT_EQ(panel.transform().position().x, -0.5f);
}

TEST_F(MotionScene, PunchInSettlesOnTheOriginalScale) {
  GameObject& star = At("star", {});
  auto& holder = scene->CreateGameObject("holder");
  holder.SetActive(false);
  auto& punch = holder.AddComponent<UIPunchInSomething>();
  punch.target = star.ref();
  punch.displacement = 0.5f;
  holder.SetActive(true);
  Wait(0.2f);
  EXPECT_NE(star.transform().localScale.x, 1);
  EXPECT_EQ(star.transform().localScale.y, 1);
  Wait(0.6f);
  EXPECT_EQ(star.transform().localScale, Vector3::one());
}

TEST_F(MotionScene, MoveInMoreHidesThenStaggersItsTargets) {
  auto& holder = scene->CreateGameObject("holder");
  holder.SetActive(false);
  auto& more = holder.AddComponent<UIMoveInSomethingMore>();
  GameObject* targets[3];
  for (int i = 0; i < 3; ++i) {
    targets[i] = &At("line", {100, static_cast<float>(i), 0});
    more.targets.push_back(targets[i]->ref());
  }
  holder.SetActive(true);
  for (GameObject* t : targets) EXPECT_FALSE(t->activeSelf());
  Wait(0.05f);
  for (GameObject* t : targets) EXPECT_FALSE(t->activeSelf());
  Wait(0.1f);  // 0.15 s: the first has been moving for 0.05 s
  for (GameObject* t : targets) EXPECT_TRUE(t->activeSelf());
  auto x = [&](int i) { return targets[i]->transform().position().x; };
  EXPECT_GT(x(0), -0.5f);
  EXPECT_FLOAT_EQ(x(1), -0.5f);
  EXPECT_FLOAT_EQ(x(2), -0.5f);
  Wait(0.1f);  // 0.25 s
  EXPECT_GT(x(1), -0.5f);
  EXPECT_FLOAT_EQ(x(2), -0.5f);
  Wait(0.1f);
  EXPECT_GT(x(2), -0.5f);
  Wait(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(targets[i]->transform().position(), Vector3(100, static_cast<float>(i), 0));
}

TEST_F(MotionScene, MoveOutPutsTheTargetBackAndSwitchesItselfOff) {
  auto& panel = scene->CreateGameObject("panel");
  GameObject& content = At("content", {100, 40, 0}, &panel.transform());
  auto& out = panel.AddComponent<UIMoveOutAndDisable>();
  out.target = content.ref();
  int finished = 0;
  out.OnMovedOutFinished.AddListener([&] { ++finished; });
  out.DoMoveOut();
  EXPECT_EQ(out.wasPosition, Vector3(100, 40, 0));
  Wait(0.35f);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_NE(content.transform().position().x, 100);
  Wait(0.4f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(content.transform().position(), Vector3(100, 40, 0));
  EXPECT_EQ(finished, 1);
  panel.SetActive(true);
  Step();
  EXPECT_EQ(content.transform().position(), Vector3(100, 40, 0));
}

TEST_F(MotionScene, MoveOutOfAUiTargetKeepsItsLayout) {
  auto& panel = scene->CreateUIObject("panel");
  auto& content = scene->CreateUIObject("content", &panel.transform());
  content.rectTransform()->anchoredPosition = {30, 60};
  auto& out = panel.AddComponent<UIMoveOutAndDisable>();
  out.target = content.ref();
  out.DoMoveOut();
  Wait(0.8f);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(content.rectTransform()->anchoredPosition, Vector2(30, 60));
}

TEST_F(MotionScene, SlowMoverWrapsPastTheBorderPlusItsHalfWidth) {
  auto& o = scene->CreateUIObject("cloud");
  RectTransform& rt = *o.rectTransform();
  rt.sizeDelta = {100, 40};
  o.transform().localScale = {-1, 1, 1};
  auto& mover = o.AddComponent<RandomSlowMove>();
  Step();  // start: randomised, moving at once
  EXPECT_GE(mover.speed, 7);
  EXPECT_LE(mover.speed, 9);
  rt.anchoredPosition = {-299.9f, 12};
  mover.speed = 7;
  Step();  // 7/60 further left: past -300
  EXPECT_FLOAT_EQ(rt.anchoredPosition.x, 300);
  EXPECT_EQ(rt.anchoredPosition.y, 12);
  EXPECT_EQ(std::fabs(o.transform().localScale.x), 1);
  mover.speed = 6;
  Step();
  EXPECT_NEAR(rt.anchoredPosition.x, 300 - 0.1f, 1e-4);

  mover.direction = 1;
  rt.anchoredPosition = {299.95f, 12};
  Step();
  EXPECT_FLOAT_EQ(rt.anchoredPosition.x, -300);
}

TEST_F(MotionScene, SlowMoverPausesAfterAWrap) {
  auto& o = scene->CreateUIObject("cloud");
  o.rectTransform()->sizeDelta = {100, 40};
  auto& mover = o.AddComponent<RandomSlowMove>();
  mover.waitTimeRandom = 1000;
  mover.flipHorizontalRandom = mover.flipVerticalRandom = false;
  Step();
  EXPECT_EQ(mover.waitTime, 0);
  Random::InitState(7);
  o.rectTransform()->anchoredPosition = {-299.99f, 0};
  Step();
  ASSERT_FLOAT_EQ(o.rectTransform()->anchoredPosition.x, 300);
  EXPECT_GT(mover.waitTime, engine.time().time);
  Step(10);
  EXPECT_FLOAT_EQ(o.rectTransform()->anchoredPosition.x, 300);
}

TEST_F(MotionScene, DrawnSpeedsStayInTheirRanges) {
  auto& ui = scene->CreateUIObject("cloud");
  auto& mover = ui.AddComponent<RandomSlowMove>();
  auto& boat = scene->CreateGameObject("boat").AddComponent<RandomSlowMoveTrans>();
  Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    mover.Randomize();
    boat.Randomize();
    EXPECT_GE(mover.speed, 7);
    EXPECT_LE(mover.speed, 9);
    EXPECT_GE(std::fabs(boat.speed / 3), 1.53f);
    EXPECT_LE(std::fabs(boat.speed / 3), 2.34f);
    EXPECT_EQ(std::fabs(ui.transform().localScale.x), 1);
  }
}

TEST_F(MotionScene, TransformMoverDriftsLeftAndWraps) {
  auto& o = At("boat", {-249.99f, 5, 2});
  auto& mover = o.AddComponent<RandomSlowMoveTrans>();
  Step();
  EXPECT_FLOAT_EQ(o.transform().localPosition.x, 250);
  EXPECT_EQ(o.transform().localPosition.y, 5);
  EXPECT_EQ(o.transform().localPosition.z, 2);
  mover.speed = 6;
  Step();
  EXPECT_NEAR(o.transform().localPosition.x, 250 - 2.0f / 60, 1e-4);
  mover.moving = false;
  Step();
  EXPECT_NEAR(o.transform().localPosition.x, 250 - 2.0f / 60, 1e-4);
}

TEST_F(MotionScene, SizedProbeCopiesTheLayout) {
  auto& o = scene->CreateUIObject("probe");
  RectTransform& rt = *o.rectTransform();
  rt.anchorMin = {0, 0.25f};
  rt.anchorMax = {1, 0.75f};
  rt.sizeDelta = {-20, 10};
  auto& probe = o.AddComponent<testSized>();
  Step();
  EXPECT_EQ(probe.anchorMin, rt.anchorMin);
  EXPECT_EQ(probe.anchorMax, rt.anchorMax);
  EXPECT_EQ(probe.sizeDelta, rt.sizeDelta);
  EXPECT_EQ(probe.rect.width, rt.rect().width);
}
}  // namespace
