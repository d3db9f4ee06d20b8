// Screenshots of a play for looking at the layout: welcome, question, wrong answer, pause,
// end of level with stars and the score list, in portrait and landscape, plus a
// multiple-choice question, a fly level's end and score list, world 2's welcome, and a fly
// level in flight. Written into the folder named by WL_SCREENSHOTS; skipped without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "map/components/MarkerEvent.h"
#include "engine/ui/Button.h"
#include "level/components/UIMistakes.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/Pilot.h"

#if WL_DESKTOP_BACKEND
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

struct ScreenshotTour : GamePlay, ::testing::WithParamInterface<std::pair<int, int>> {
  std::unique_ptr<SdlPlatform> platform;
  std::string folder;
  std::string prefix;

  void SetUp() override {
    const char* out = std::getenv("WL_SCREENSHOTS");
    if (!out || !*out) GTEST_SKIP() << "set WL_SCREENSHOTS to a folder to write the screenshots";
    folder = out;
    GamePlay::SetUp();
    SdlPlatform::Options options;
    options.headless = true;
    options.width = GetParam().first;
    options.height = GetParam().second;
    platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    engine->screen() = platform->surface();
    prefix = folder + "/" + (options.width < options.height ? "portrait" : "landscape") + "-";
  }
  // Only the frames that are kept are drawn by SDL: the play between runs on the recorder.
  void Shot(const std::string& name) {
    drawTo = &platform->renderer();
    Step();
    drawTo = &renderer;
    ASSERT_TRUE(platform->SaveScreenshot(prefix + name + ".png")) << name;
  }
  void Right() {
    MarkerControl* marker = Asked()->marker.get();
    ASSERT_NE(marker, nullptr);
    TapMarker(*marker);
    Step();
  }
};

TEST_P(ScreenshotTour, PointAtLevel) {
  Open("3,1");
  Shot("1-welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(0.5f);
  Shot("2-question");
  const auto wrong = WrongMarkers(1);
  ASSERT_FALSE(wrong.empty());
  TapMarker(*wrong[0]);
  Wait(0.3f);
  Shot("3-wrong");
  TapUI(Object("PauseButton"));
  Step();
  Shot("3-paused");
  TapUI(Object("ContinueButton"));
  Step();
  while (WaitForQuestion() && !HasFatalFailure()) Right();
  Wait(1.6f);
  Shot("4-finished");
  TapUI(Object("ProgressButton"));
  Step();
  Shot("5-scores");
}

TEST_P(ScreenshotTour, MultipleChoiceQuestion) {
  Open("3,2");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(1.6f);
  Shot("6-choice");
}

TEST_P(ScreenshotTour, FlyLevelAndItsScoreList) {
  Open("3,5");
  Start();
  ASSERT_TRUE(WaitForQuestion(2));
  SignalChain(*Find(GameScene::kGameLevel)).Broadcast(MarkerEvent(Asked()->marker, true));
  Step();
  Wait(30);  // the clock runs out
  Shot("9-fly-finished");
  TapUI(Object("HighscoreButton"));
  Step();
  Shot("10-fly-scores");
}

TEST_P(ScreenshotTour, CapitalsWelcome) {
  Open("2,1");
  Shot("11-capitals-welcome");
}

TEST_P(ScreenshotTour, MenuAndLoading) {
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  engine->sceneManager().backgroundLoadFrames = 6;
  engine->sceneManager().LoadSceneNow("Menu");
  Shot("7-menu");
  TapUI(Object("Speel"));
  for (int i = 0; i < 10 && activeName() != "Loading"; ++i) Step();
  Step(3);
  Shot("8-loading");
}

// Friesland by helicopter: the welcome, in flight with the countdown, over the place reached.
TEST_P(ScreenshotTour, FlyLevelInFlight) {
  Open("3,5");
  Shot("12-fly-welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Pilot pilot(*this);
  MarkerControl* marker = Asked()->marker.get();
  ASSERT_NE(marker, nullptr);
  for (int i = 0; i < 45; ++i) pilot.Hold(pilot.Towards(ScreenOf(*marker)));
  Shot("12-fly-flying");
  ASSERT_TRUE(pilot.FlyTo(*marker));
  Wait(0.2f);
  Shot("12-fly-reached");
}

// What a level teaches: the right place named after the third wrong answer, the answer
// buttons after a wrong choice, the end panel with its mistakes, the page of them and one
// shown on the map.
TEST_P(ScreenshotTour, TeachingFeedback) {
  Open("3,1");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  const auto wrong = WrongMarkers(3);
  ASSERT_EQ(wrong.size(), 3u);
  for (MarkerControl* m : wrong) {
    TapMarker(*m);
    Step();
  }
  Wait(1);
  Shot("13-third-wrong-named");
  while (WaitForQuestion() && !HasFatalFailure()) Right();
  Wait(1.6f);
  Shot("14-finished-with-mistakes");
  TapUI(Object("MistakesButton"));
  Step();
  Shot("15-mistakes-page");
  auto* page = Object("UIMistakes").GetComponent<UIMistakes>();
  ASSERT_FALSE(page->Lines().empty());
  TapUI(*page->Lines()[0].get());
  Wait(1.2f);
  Shot("16-mistake-on-the-map");
}

TEST_P(ScreenshotTour, MultipleChoiceWrongAnswer) {
  Open("3,2");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(1.6f);
  UI::Button* other = nullptr;
  for (Transform* child : Object("UIMultipleChoice").transform().children()) {
    auto* b = child->gameObject().GetComponent<UI::Button>();
    auto* m = child->gameObject().GetComponent<MarkerControl>();
    if (b && m && child->gameObject().activeSelf() && m->mapName != Asked()->mMapAnswer) other = b;
  }
  ASSERT_NE(other, nullptr);
  TapUI(other->gameObject());
  Wait(0.3f);
  Shot("17-choice-wrong");
}

// World 1 (the provinces) and world 14 (Limburg) framed.
TEST_P(ScreenshotTour, WorldsFramed) {
  for (const char* level : {"1,1", "14,1"}) {
    SetUp();
    Open(level);
    Start();
    ASSERT_TRUE(WaitForQuestion());
    Wait(0.5f);
    Shot(std::string("18-world-") + (level[1] == ',' ? "1" : "14"));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTour, ::testing::Values(std::pair{540, 960}, std::pair{960, 540}));

}  // namespace
#endif
