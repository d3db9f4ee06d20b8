#include "app/Application.h"

#include <gtest/gtest.h>

#include <deque>

#include "app/RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "loading/components/SceneLoaderAsync.h"
#include "menu/components/MenuFunctions.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

// A platform without a backend: scripted events and clock, a recording renderer.
class FakePlatform : public Platform {
 public:
  std::deque<std::vector<PlatformEvent>> script;  // one entry per frame
  std::vector<double> clock;                      // Seconds() per frame; the last repeats
  Screen screen;
  RecordingRenderer recorder;
  std::vector<std::string> screenshots;
  bool screenshotWorks = true;
  bool audioAvailable = true;
  bool audioRunning = false;
  int presents = 0;

  void PollEvents(std::vector<PlatformEvent>& events) override {
    events.clear();
    if (!script.empty()) {
      events = script.front();
      script.pop_front();
    }
  }
  Screen surface() const override { return screen; }
  Renderer& renderer() override { return recorder; }
  void Present() override { ++presents; }
  bool SaveScreenshot(const std::string& path) override {
    screenshots.push_back(path);
    return screenshotWorks;
  }
  double Seconds() const override {
    const size_t i = std::min(static_cast<size_t>(presents), clock.size() - 1);
    return clock[i];
  }
  bool StartAudio(AudioMixer mixer) override {
    audioRunning = audioAvailable && static_cast<bool>(mixer);
    return audioRunning;
  }
  void StopAudio() override { audioRunning = false; }
  std::vector<bool> textInput;  // every change told
  void SetTextInput(bool active) override { textInput.push_back(active); }
};

AppOptions Options() {
  AppOptions o;
  o.frames = 3;
  return o;
}

PlatformEvent Event(PlatformEvent::Type type, Vector2 position = {}) {
  PlatformEvent e;
  e.type = type;
  e.position = position;
  return e;
}

TEST(ApplicationTest, RunsTheFramesAskedForAndScreenshotsTheLast) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options = Options();
  options.screenshot = "shot.png";
  Application app(options);
  app.startScene = RenderTestScene::kName;
  EXPECT_EQ(app.Run(platform), 0);
  EXPECT_EQ(app.framesDrawn(), 3);
  EXPECT_EQ(platform.presents, 3);
  ASSERT_EQ(platform.screenshots.size(), 1u);
  EXPECT_EQ(platform.screenshots[0], "shot.png");
  EXPECT_EQ(platform.recorder.framesEnded(), 3);
  EXPECT_EQ(platform.recorder.misuseCount(), 0);
  ASSERT_NE(app.engine().sceneManager().activeScene(), nullptr);
  EXPECT_EQ(app.engine().sceneManager().activeScene()->name(), RenderTestScene::kName);
  // The render test scene draws its texts on the canvas.
  EXPECT_NE(platform.recorder.FindText(RenderTestScene::kProvinceName), nullptr);
  EXPECT_NE(platform.recorder.FindSprite("star_filled"), nullptr);
}

TEST(ApplicationTest, AFailedScreenshotIsAFailedRun) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  platform.screenshotWorks = false;
  AppOptions options = Options();
  options.screenshot = "/nowhere/shot.png";
  Application app(options);
  EXPECT_EQ(app.Run(platform), 1);
}

TEST(ApplicationTest, QuitEndsTheRunAfterDrawingThatFrame) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  platform.script = {{}, {Event(PlatformEvent::Type::Quit)}, {}};
  AppOptions options;
  options.screenshot = "last.png";  // without --frames: written when the window closes
  Application app(options);
  EXPECT_EQ(app.Run(platform), 0);
  EXPECT_EQ(app.framesDrawn(), 2);
  EXPECT_EQ(platform.screenshots.size(), 1u);
}

TEST(ApplicationTest, TheGameCanEndTheRun) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  Application app(AppOptions{});
  app.Start(platform);
  ASSERT_TRUE(app.Frame(platform));
  QuitRequest* quit = app.engine().GetSystem<QuitRequest>();
  ASSERT_NE(quit, nullptr);
  quit->requested = true;
  EXPECT_FALSE(app.Frame(platform));
}

TEST(ApplicationTest, FrameTimeIsRealClampedOrFixed) {
  TempDataFolder data;
  {
    FakePlatform platform;
    platform.clock = {10.0, 10.02, 15.0, 14.0};  // a normal frame, a stall, a clock going back
    AppOptions options;
    options.frames = 4;
    Application app(options);
    app.Start(platform);
    ASSERT_TRUE(app.Frame(platform));
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, Application::kFirstFrameSeconds);
    ASSERT_TRUE(app.Frame(platform));
    EXPECT_NEAR(app.engine().time().deltaTime, 0.02f, 1e-4f);
    ASSERT_TRUE(app.Frame(platform));
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, Application::kMaxFrameSeconds);
    EXPECT_FALSE(app.Frame(platform));
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, 0);
  }
  FakePlatform platform;
  platform.clock = {0, 5, 10};
  AppOptions options;
  options.frames = 3;
  options.fixedDt = 0.25f;
  Application app(options);
  app.Run(platform);
  EXPECT_FLOAT_EQ(app.engine().time().time, 0.75f);
}

TEST(ApplicationTest, ResizesReachTheScreenAndPointersTheInput) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  platform.screen = {540, 960, 1};
  PlatformEvent down = Event(PlatformEvent::Type::FingerDown, {100, 200});
  down.fingerId = 42;
  platform.script = {{}, {Event(PlatformEvent::Type::Resized), down}};
  AppOptions options;
  options.frames = 5;
  Application app(options);
  app.Start(platform);
  EXPECT_EQ(app.engine().screen().width, 540);
  ASSERT_TRUE(app.Frame(platform));
  platform.screen = {1920, 1080, 2};  // turned to landscape on a HiDPI screen
  ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(app.engine().screen().width, 1920);
  EXPECT_EQ(app.engine().screen().height, 1080);
  EXPECT_FLOAT_EQ(app.engine().screen().pixelScale, 2);
  EXPECT_EQ(platform.recorder.width(), 1920);
  Input* input = app.engine().GetSystem<Input>();
  ASSERT_NE(input, nullptr);
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(input->GetTouch(0).position.x, 100);
  EXPECT_FLOAT_EQ(input->GetTouch(0).position.y, 200);
}

TEST(ApplicationTest, ALevelAskedForOpensTheGameSceneOnIt) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options = Options();
  options.level = "3,1";
  Application app(options);
  bool built = false;
  app.engine().sceneManager().Register("Game", [&](Scene&) { built = true; });
  app.Start(platform);
  EXPECT_TRUE(built);
  EXPECT_EQ(app.engine().sceneManager().activeScene()->name(), "Game");
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,1");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "");

  options.edit = true;
  Application editing(options);
  editing.engine().sceneManager().Register("Game", [](Scene&) {});
  editing.Start(platform);
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,1");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "y");
}

TEST(ApplicationTest, ThePlatformHearsWhenATextFieldTakesAndLosesTheTypingFocus) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options = Options();
  options.frames = 0;
  Application app(options);
  UI::InputField* field = nullptr;
  app.startScene = "Fields";
  app.engine().sceneManager().Register("Fields", [&field](Scene& scene) {
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    field = &scene.CreateUIObject("Field", &canvas.transform()).AddComponent<UI::InputField>();
  });
  app.Start(platform);
  app.Frame(platform);
  EXPECT_EQ(platform.textInput, std::vector<bool>{false});
  ASSERT_NE(field, nullptr);
  field->ActivateInputField();
  app.Frame(platform);
  app.Frame(platform);
  EXPECT_EQ(platform.textInput, (std::vector<bool>{false, true}));
  field->DeactivateInputField();
  app.Frame(platform);
  EXPECT_EQ(platform.textInput, (std::vector<bool>{false, true, false}));
}

TEST(ApplicationTest, SoundRunsOnlyWhileTheEngineLives) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  {
    Application app(Options());
    app.Start(platform);
    EXPECT_TRUE(platform.audioRunning);
  }
  EXPECT_FALSE(platform.audioRunning) << "the mixer would outlive the engine";

  AppOptions headless = Options();
  headless.headless = true;
  Application quiet(headless);
  quiet.Start(platform);
  EXPECT_FALSE(platform.audioRunning);
}

}  // namespace
