#include <gtest/gtest.h>

#include "components/map/MapSceneFixture.h"
#include "components/motion/FadeAlpha.h"
#include "engine/ui/Text.h"

namespace {
struct MotionScene : MapScene {};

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

}  // namespace
