/*
 * Runs the application against a fake platform, so that its start, frame loop, saving and shutdown
 * can be checked without a window, a sound device or a real clock. A test fills in the fake's
 * fields, then calls Run for a whole run, or Start and then Frame where it has to look or change
 * something between frames, and reads back what the platform was asked to do.
 * FilePrefs::Instance() is shared by the whole process, so the tests work in a temporary data
 * folder of their own. That folder and the platform are declared before the application they
 * serve, and so are destroyed after it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <set>

#include "app/Application.h"
#include "app/RenderTestScene.h"
#include "components/loading/SceneRequest.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/SaveFailureNotice.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Component.h"
#include "engine/core/DayClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

// A platform without a backend: scripted events and clock, a recording renderer.
class FakePlatform : public Platform {
 public:
  // Taken from the front, one entry a poll. An empty entry is a frame without events, which is how
  // a test holds an event back until a later frame; once the queue has run out, polls bring
  // nothing.
  std::deque<std::vector<PlatformEvent>> script;  // one entry per frame
  // Needs at least one entry while tick is 0, as Seconds() falls back on the last one. A single
  // {0} is a clock that stands still.
  std::vector<double> clock;                      // Seconds() per frame; the last repeats
  Screen screen;
  RecordingRenderer recorder;
  std::vector<std::string> screenshots;
  bool screenshotWorks = true;
  bool audioAvailable = true;
  bool audioRunning = false;
  // Also the index into clock: the scripted time moves on when a frame is presented, not when it
  // is polled.
  int presents = 0;
  // tick > 0: a clock of its own that each poll moves on by tick and each wait by the time
  // waited (when no input is scripted to come).
  double tick = 0;
  // The reading of the clock that tick drives; Seconds() leaves it out of account while tick is 0.
  double now = 0;
  int waits = 0;
  double lastWait = 0;

  // Clears the caller's vector first, so events of the frame before are not delivered twice. The
  // clock moves on even when nothing is scripted, which is what lets time pass in a loop that
  // draws nothing.
  void PollEvents(std::vector<PlatformEvent>& events) override {
    events.clear();
    now += tick;
    if (!script.empty()) {
      events = script.front();
      script.pop_front();
    }
  }
  // Returns at once and only pretends to have slept: the whole wait is added to the clock in one
  // go. With an event still scripted no time is added, as if that event had cut the sleep short.
  void WaitForEvents(double seconds) override {
    ++waits;
    lastWait = seconds;
    if (tick > 0 && script.empty()) now += seconds;
  }
  Screen surface() const override { return screen; }
  Renderer& renderer() override { return recorder; }
  void Present() override { ++presents; }
  bool SaveScreenshot(const std::string& path) override {
    screenshots.push_back(path);
    return screenshotWorks;
  }
  // With clock = {10.0, 10.02, 15.0, 14.0} the readings before the first, second, third and fourth
  // present are those four in turn, and from then on 14.0 again. Reading it several times within a
  // frame gives the same value.
  double Seconds() const override {
    if (tick > 0) return now;
    const size_t i = std::min(static_cast<size_t>(presents), clock.size() - 1);
    return clock[i];
  }
  // The mixer is only checked for being callable and is never called, so no sound is mixed in
  // these tests. An empty mixer counts as a failed start.
  bool StartAudio(AudioMixer mixer) override {
    audioRunning = audioAvailable && static_cast<bool>(mixer);
    return audioRunning;
  }
  void StopAudio() override { audioRunning = false; }
  std::vector<bool> textInput;  // every change told
  void SetTextInput(bool active) override { textInput.push_back(active); }
  std::vector<std::string> typed;  // the field's text after each frame it has the focus
  void ShowTypedText(std::string_view text) override { typed.emplace_back(text); }
};

// Three frames are enough to tell the first, a middle and the last one apart, and a run with a
// frame count ends by itself.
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
  // The clock stands still at 0, so the end of the run can only come from counting frames, not
  // from time passed.
  EXPECT_EQ(app.Run(platform), 0);
  EXPECT_EQ(app.framesDrawn(), 3);
  EXPECT_EQ(platform.presents, 3);
  ASSERT_EQ(platform.screenshots.size(), 1u);
  EXPECT_EQ(platform.screenshots[0], "shot.png");
  EXPECT_EQ(platform.recorder.framesEnded(), 3);
  EXPECT_EQ(platform.recorder.misuseCount(), 0);
  // The scene is still loaded after Run has returned, which is why it can be looked at here.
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
  // The fake touches no file, so the failure comes from this flag and not from the path below.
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
  // The quit arrives with the second frame. That frame is still drawn, hence two frames below, and
  // the third entry is never polled.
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
  // No frame count is given, so the false that Frame returns further down can only come from the
  // quit request.
  Application app(AppOptions{});
  app.Start(platform);
  ASSERT_TRUE(app.Frame(platform));
  QuitRequest* quit = app.engine().GetSystem<QuitRequest>();
  ASSERT_NE(quit, nullptr);
  // Set between two frames, as game code would do during one; the next call of Frame sees it and
  // reports the end of the run.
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
    // There is no earlier reading to subtract from 10.0, so the first frame gets a fixed length.
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, Application::kFirstFrameSeconds);
    ASSERT_TRUE(app.Frame(platform));
    // 10.02 - 10.0 gives 0.02; the tolerance allows for the rounding from double to float.
    EXPECT_NEAR(app.engine().time().deltaTime, 0.02f, 1e-4f);
    ASSERT_TRUE(app.Frame(platform));
    // 15.0 - 10.02 would be 4.98 seconds; the cap keeps a stall from reaching the game as one huge
    // step.
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, Application::kMaxFrameSeconds);
    // Fourth of the four frames, so Frame returns false, yet the frame itself has been run. Its
    // time would be 14.0 - 15.0 = -1 and is held at 0, so game time never runs backwards here.
    EXPECT_FALSE(app.Frame(platform));
    EXPECT_FLOAT_EQ(app.engine().time().deltaTime, 0);
  }
  FakePlatform platform;
  platform.clock = {0, 5, 10};
  AppOptions options;
  options.frames = 3;
  // The readings lie 5 seconds apart and are ignored: three frames of 0.25 make the 0.75 checked
  // below.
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
  // The first entry is empty so that a frame at the old size comes first. The resize and the
  // finger then arrive together in the second frame.
  platform.script = {{}, {Event(PlatformEvent::Type::Resized), down}};
  AppOptions options;
  options.frames = 5;
  Application app(options);
  app.Start(platform);
  // Start has already taken over the surface size, before any frame or resize event.
  EXPECT_EQ(app.engine().screen().width, 540);
  ASSERT_TRUE(app.Frame(platform));
  // Changed before the frame that carries the Resized event, because the event itself holds no
  // size: the new one is read from surface().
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
  // The position comes through as the platform gave it, not multiplied or divided by the pixel
  // scale of 2.
  EXPECT_FLOAT_EQ(input->GetTouch(0).position.x, 100);
  EXPECT_FLOAT_EQ(input->GetTouch(0).position.y, 200);
}

TEST(ApplicationTest, ALevelAskedForOpensTheGameSceneOnIt) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options = Options();
  options.level = LevelId{3, 1};
  // Same level both times; only the edit option differs, and it must come out as the play mode of
  // the request.
  for (const bool edit : {false, true}) {
    options.edit = edit;
    Application app(options);
    std::optional<GameRequest> asked;
    // This builder only takes the waiting request and builds nothing, so the test does not depend
    // on the level's assets. It has to be registered before Start, which opens the scene.
    app.engine().sceneManager().Register(
        "Game", [&](Scene& scene) { asked = SceneRequests::Of(scene.engine()).TakeGame(); });
    app.Start(platform);
    EXPECT_EQ(app.engine().sceneManager().activeScene()->name(), "Game");
    EXPECT_EQ(asked, (GameRequest{{3, 1}, edit ? PlayMode::Edit : PlayMode::Play}));
  }
}

// The first three places a fresh start of level 1,1 asks, with or without --seed.
std::vector<std::string> FirstThreeAsked(std::optional<uint32_t> seed) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options;
  options.headless = true;
  options.fixedDt = 1.0f / 60;
  options.level = LevelId{1, 1};
  options.seed = seed;
  // As a fresh process finds it: the same state every time.
  Random::InitState(12345);
  // Lets the tests run from another working directory; without the variable the assets are looked
  // for under the current one.
  const char* assets = std::getenv("WL_TEST_ASSETS");
  const std::string root = assets ? assets : "assets";
  // The random state set above is the same for each start, so an order that differs between two
  // starts must come from what the application does from here on.
  Application app(options, [root](const std::string& file) { return root + "/" + file; });
  app.Start(platform);
  auto* quiz = app.engine().FindObjectOfType<QuestionManager>();
  // An empty result stands for failure here and below: callers check for three names before they
  // compare anything, so two failed starts do not pass as equal orders.
  if (!quiz) return {};
  app.Frame(platform);  // the level is prepared in its first frame
  quiz->GameStart();
  // Gives the quiz at most five frames to put its first question, so a quiz that never gets there
  // ends the loop instead of hanging the test.
  for (int i = 0; i < 5 && quiz->status() != QuestionStatus::WAIT_FOR_ANSWER; ++i) app.Frame(platform);
  const Questionnaire* asked = quiz->GetQuestionnaire();
  if (!asked || asked->sequence.size() < 3) return {};
  std::vector<std::string> names;
  // The sequence holds indexes into questions, so the names have to be looked up through it to
  // come out in the order asked.
  for (size_t i = 0; i < 3; ++i) names.push_back(asked->questions[asked->sequence[i]]->name);
  return names;
}

TEST(ApplicationTest, FreshStartsAskInAnotherOrderAndASeedRepeatsOne) {
  // Equal orders fall together in the set, so more than one entry means that at least two starts
  // differed. The odds quoted below follow from 12 x 11 x 10 = 1320 possible openings: three
  // further starts all matching the first is one chance in 1320 x 1320 x 1320.
  std::set<std::vector<std::string>> orders;
  for (int start = 0; start < 4; ++start) {
    const std::vector<std::string> asked = FirstThreeAsked(std::nullopt);
    ASSERT_EQ(asked.size(), 3u);
    orders.insert(asked);
  }
  // Twelve provinces: four starts all alike would happen once in about 2.3e9.
  EXPECT_GT(orders.size(), 1u);
  // Two separate starts with the same seed have to agree. Which order seed 7 gives is left open,
  // so new questions do not break the test.
  const std::vector<std::string> seeded = FirstThreeAsked(7u);
  ASSERT_EQ(seeded.size(), 3u);
  EXPECT_EQ(FirstThreeAsked(7u), seeded);
}

TEST(ApplicationTest, TheDayAskedForIsTodayForTheGame) {
  TempDataFolder data;
  {
    AppOptions options;
    options.today = CalendarDay::FromDate(2025, 3, 14);
    // The application is only constructed, not started: the day must be in place before any scene
    // can ask for it.
    Application fixed(options);
    EXPECT_EQ(DayClock::TodayOf(fixed.engine()).ToText(), "2025-03-14");
    ASSERT_NE(fixed.engine().GetSystem<DayClock>(), nullptr);
    EXPECT_TRUE(fixed.engine().GetSystem<DayClock>()->IsFixed());
  }
  // Without a day asked for, the clock system is still there but follows the real date, so only
  // IsFixed can be checked.
  Application local(AppOptions{});
  ASSERT_NE(local.engine().GetSystem<DayClock>(), nullptr);
  EXPECT_FALSE(local.engine().GetSystem<DayClock>()->IsFixed());
}

TEST(ApplicationTest, ThePlatformHearsWhenATextFieldTakesAndLosesTheTypingFocusAndItsText) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options = Options();
  // Replaces the three frames of Options(): the run is left open-ended and the test decides how
  // many frames it takes.
  options.frames = 0;
  Application app(options);
  // Filled in by the scene builder when Start opens the scene. The scene owns the field, so the
  // pointer is good only while that scene is loaded.
  UI::InputField* field = nullptr;
  app.startScene = "Fields";
  app.engine().sceneManager().Register("Fields", [&field](Scene& scene) {
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    field = &scene.CreateUIObject("Field", &canvas.transform()).AddComponent<UI::InputField>();
  });
  app.Start(platform);
  app.Frame(platform);
  // The state is told once at the beginning even though no field has the focus, and after that
  // only when it changes.
  EXPECT_EQ(platform.textInput, std::vector<bool>{false});
  ASSERT_NE(field, nullptr);
  // The text is set before the focus is taken, so "Wol" is what the platform hears first. The
  // typed "v" is then added at the end, which gives "Wolv" one frame later.
  field->setText("Wol");
  field->ActivateInputField();
  app.Frame(platform);
  PlatformEvent typed = Event(PlatformEvent::Type::TextInput);
  typed.text = "v";
  platform.script.push_back({typed});
  app.Frame(platform);
  EXPECT_EQ(platform.textInput, (std::vector<bool>{false, true}));
  // The backend's own element follows the field's text, typed or set by the game.
  EXPECT_EQ(platform.typed, (std::vector<std::string>{"Wol", "Wolv"}));
  field->DeactivateInputField();
  app.Frame(platform);
  EXPECT_EQ(platform.textInput, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(platform.typed.size(), 2u) << "no text told once the field lost the focus";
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
  // The fake's audio is still available, so the sound stays off because of this option alone.
  headless.headless = true;
  Application quiet(headless);
  quiet.Start(platform);
  EXPECT_FALSE(platform.audioRunning);
}

TEST(ApplicationTest, AFailedWriteIsToldToThePlayerOnceAndEndsTheRunAsUnsaved) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options;
  // Long enough for the steps below, which take 1 + 1 + 540 + 1 = 543 frames and need Frame to
  // return true each time. The loop at the end uses up the rest.
  options.frames = 600;
  options.fixedDt = 1.0f / 60;
  // A folder inside the temporary one, so that it can be taken away without removing the temporary
  // folder itself.
  options.dataDir = data.File("waarligt");
  Application app(options);
  app.startScene = RenderTestScene::kName;
  app.Start(platform);
  ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(platform.recorder.FindText(app.SaveProblem()), nullptr);
  EXPECT_EQ(app.SaveProblem(), "");
  // The folder goes while the game runs, and a file stands where it was.
  std::filesystem::remove_all(data.File("waarligt"));
  // With a plain file at that path no folder can be made there and no file opened below it,
  // whatever rights the test runs with.
  data.Write("waarligt", "a file where the data folder should be");

  // Gives the store something unsaved; the flush after it has to write and so meets the missing
  // folder.
  FilePrefs::Instance().SetInt("3,1StarsEarnedHighest", 3);
  EXPECT_FALSE(FilePrefs::Instance().Flush());  // as at the end of a play
  const std::string told = app.SaveProblem();
  // Searching backwards from position 0 can only match at the start, so this asks whether the
  // message begins with the opening words. What follows them is not pinned down.
  EXPECT_EQ(told.rfind(SaveFailureNotice::kOpening, 0), 0u) << told;
  ASSERT_TRUE(app.Frame(platform));
  EXPECT_NE(platform.recorder.FindText(told), nullptr) << "shown over the scene";
  // Once: the line goes after its seconds and a second failure brings no second line.
  for (int i = 0; i < 9 * 60; ++i) ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(platform.recorder.FindText(told), nullptr);
  // The value is still unsaved, so the flush tries again and fails again.
  EXPECT_FALSE(FilePrefs::Instance().Flush());
  ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(platform.recorder.FindText(told), nullptr);
  while (app.Frame(platform)) {
  }

  Application again(options);
  again.startScene = RenderTestScene::kName;
  EXPECT_EQ(again.Run(platform), Application::kExitNotSaved) << "the final write fails too";
}

// What the stores found is told over the game even where the page tells failed writes
// itself; found by the final write, it is handed to the desktop's last lines instead.
TEST(ApplicationTest, AStoreChangedOutsideIsToldOverTheGameOnce) {
  TempDataFolder data;
  data.Write("prefs.txt", "3,1StarsEarnedHighest : 2 : Int32");
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options;
  options.frames = 20;
  options.fixedDt = 1.0f / 60;
  options.dataDir = data.Path();
  Application app(options);
  // Turns off the notice for failed writes only; the one for a store changed from outside must
  // appear all the same.
  app.saveNotice = false;
  app.startScene = RenderTestScene::kName;
  app.Start(platform);
  ASSERT_TRUE(app.Frame(platform));
  // The value has been read from the file, so the store now has a version to compare with when it
  // writes.
  EXPECT_EQ(FilePrefs::Instance().GetInt("3,1StarsEarnedHighest"), 2);
  std::filesystem::remove(data.File("prefs.txt"));
  data.Write("prefs.txt", "3,1StarsEarnedHighest : 1 : Int32");
  // Three versions are now in play: 2 as loaded, 1 written from outside and 3 in the game. The
  // flush succeeds with the game's version, and the outside one is kept beside it as
  // prefs.txt.changed.
  FilePrefs::Instance().SetInt("3,1StarsEarnedHighest", 3);
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  ASSERT_TRUE(app.Frame(platform));
  const std::string told = SaveFailureNotice::MessageFor(SaveStatus::Notice{});
  EXPECT_NE(platform.recorder.FindText(told), nullptr);
  EXPECT_EQ(data.Read("prefs.txt.changed"), "3,1StarsEarnedHighest : 1 : Int32");
  while (app.Frame(platform)) {
  }
  EXPECT_TRUE(Application::TakeUntoldNotices().empty()) << "told over the game already";

  // Found by the final write: no frame is left to show it.
  Application last(options);
  last.startScene = RenderTestScene::kName;
  last.Start(platform);
  ASSERT_TRUE(last.Frame(platform));
  FilePrefs::Instance().SetInt("3,1StarsEarnedHighest", 3);
  // Written after the last flush of this test, so the change is still undiscovered when the frames
  // run out.
  data.Write("prefs.txt", "3,1StarsEarnedHighest : 0 : Int32");
  while (last.Frame(platform)) {
  }
  // The frames were driven by hand instead of through Run, so the final write is called for here.
  // It succeeds: an outside change is something to tell, not a failure to save.
  EXPECT_TRUE(last.SaveStores());
  EXPECT_EQ(Application::TakeUntoldNotices(), std::vector<std::string>{told});
}

TEST(ApplicationTest, ASecondGameOnTheSameFolderSaysSoAndDoesNotWrite) {
  TempDataFolder data;
  data.Write("prefs.txt", "3,1StarsEarnedHighest : 2 : Int32");
  // An flock lock belongs to the open file and not to the process, so this descriptor shuts out
  // the application's own one although both live in this test. It must stay open until the last
  // check, as closing it gives up the lock.
  const int first = ::open(data.File(DataFolder::kLockFileName).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0) << "the first game's lock";
  FakePlatform platform;
  platform.clock = {0};
  AppOptions options;
  options.frames = 3;
  options.dataDir = data.Path();
  Application second(options);
  second.startScene = RenderTestScene::kName;
  EXPECT_EQ(FilePrefs::Instance().GetInt("3,1StarsEarnedHighest"), 2) << "it reads what the first saved";
  // Without a changed value there would be nothing left unsaved; with it, the run has to end as
  // not saved, and the file must still hold the 2 afterwards.
  FilePrefs::Instance().SetInt("3,1StarsEarnedHighest", 3);
  EXPECT_EQ(second.Run(platform), Application::kExitNotSaved);
  EXPECT_NE(platform.recorder.FindText(second.SaveProblem()), nullptr);
  EXPECT_NE(second.SaveProblem().find("al geopend in een ander venster"), std::string::npos)
      << second.SaveProblem();
  EXPECT_EQ(data.Read("prefs.txt"), "3,1StarsEarnedHighest : 2 : Int32");
  ::close(first);
}

// The first run makes the stores; a run after it with nothing changed writes neither again.
TEST(ApplicationTest, ARunThatSavesEndsWellAndShowsNoNotice) {
  TempDataFolder data;
  FakePlatform platform;
  platform.clock = {0};
  {
    // In a block of its own, so the first application is gone before the files are looked at and
    // the second one starts.
    Application first(Options());
    first.startScene = RenderTestScene::kName;
    EXPECT_EQ(first.Run(platform), 0);
    EXPECT_EQ(first.SaveProblem(), "");
  }
  EXPECT_TRUE(std::filesystem::exists(data.File("prefs.txt")));
  // Compares inode numbers rather than times: a store saved by putting a new file in place of the
  // old one gets another number, however quickly the two runs follow each other.
  struct stat before[2] = {}, after[2] = {};
  const std::string files[2] = {data.File("prefs.txt"), data.File("engine-prefs.txt")};
  for (int i = 0; i < 2; ++i) ASSERT_EQ(::stat(files[i].c_str(), &before[i]), 0) << files[i];
  Application again(Options());
  again.startScene = RenderTestScene::kName;
  EXPECT_EQ(again.Run(platform), 0);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(::stat(files[i].c_str(), &after[i]), 0) << files[i];
    EXPECT_EQ(after[i].st_ino, before[i].st_ino) << files[i] << " was written again";
  }
}

// Frames on demand: once the menu's opening moves are over the loop sleeps in the platform;
// 120 turns of a menu at rest step and draw nothing, and a press on a button draws the
// next frame.
TEST(ApplicationTest, AnIdleMenuDrawsNothingAfterItsFirstFrameAndATapDrawsAgain) {
  TempDataFolder data;
  FakePlatform platform;
  // The list of readings would not do here, as it moves on only with presents and a menu at rest
  // presents nothing.
  platform.tick = 1.0 / 60;
  platform.screen = {540, 960, 1};
  // Neither a frame count nor headless, which is what leaves the loop drawing on demand. No scene
  // is named either, so the menu opens.
  Application app(AppOptions{});
  app.Start(platform);
  ASSERT_TRUE(app.onDemand());
  ASSERT_EQ(app.engine().sceneManager().activeScene()->name(), "Menu");
  // The views move in over the first second or two; then nothing asks for a frame.
  int turns = 0;
  // Rest means ten turns in a row without a step. One step sets quiet back to 0, so a short pause
  // between two moves is not taken for the end, and the cap of 600 turns stops a menu that never
  // settles.
  for (int quiet = 0; quiet < 10 && turns < 600; ++turns) {
    const int stepped = app.framesStepped();
    ASSERT_TRUE(app.Frame(platform));
    quiet = app.framesStepped() == stepped ? quiet + 1 : 0;
  }
  ASSERT_LT(turns, 600) << "the menu never came to rest";
  const int drawn = app.framesDrawn(), stepped = app.framesStepped(), waits = platform.waits;
  EXPECT_GE(drawn, 1);
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(app.framesDrawn(), drawn);
  EXPECT_EQ(platform.recorder.framesEnded(), drawn);
  EXPECT_EQ(platform.presents, drawn);
  EXPECT_EQ(app.framesStepped(), stepped) << "at rest nothing is stepped either";
  EXPECT_EQ(platform.waits, waits + 120) << "the loop sleeps in the platform";
  // No call is due, so the sleep is as long as the loop ever allows itself.
  EXPECT_DOUBLE_EQ(platform.lastWait, Application::kMaxSleepSeconds);

  GameObject* speel = app.engine().Find("Speel");
  ASSERT_NE(speel, nullptr);
  const auto* graphic = speel->GetComponent<UI::Graphic>();
  ASSERT_NE(graphic, nullptr);
  // Aimed at the middle of the button's box on the screen, taken after the views have come to
  // rest; a position read earlier could miss it.
  platform.script = {{Event(PlatformEvent::Type::MouseDown, graphic->screenBox().centre)}};
  ASSERT_TRUE(app.Frame(platform));
  EXPECT_EQ(app.framesStepped(), stepped + 1);
  EXPECT_EQ(app.framesDrawn(), drawn + 1) << "the pressed button is drawn in the frame of the press";
  EXPECT_EQ(platform.presents, drawn + 1);
}

// A delayed call wakes the sleeping loop when it is due: the loop sleeps just that long, game
// time has moved on by the time slept, and the change the call makes is drawn.
TEST(ApplicationTest, ASleepingLoopWakesForTheNextDelayedCall) {
  struct Later : Component {
    // Set by the scene builder just after the component is added. The delayed call captures this
    // and so reads the pointer only when it runs.
    UI::Text* text = nullptr;
    void Start() override {
      Invoke([this] { text->text = "later"; }, 0.75f);
    }
  };
  TempDataFolder data;
  FakePlatform platform;
  platform.tick = 1.0 / 60;
  platform.screen = {540, 960, 1};
  Application app(AppOptions{});
  app.engine().sceneManager().Register("Wait", [](Scene& scene) {
    GameObject& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    GameObject& label = scene.CreateUIObject("Label", &canvas.transform());
    auto& text = label.AddComponent<UI::Text>();
    text.text = "now";
    scene.CreateGameObject("Later").AddComponent<Later>().text = &text;
  });
  app.startScene = "Wait";
  app.Start(platform);
  // The frame of the start, then the settle frames; the turn after those sleeps.
  int stepped = 0;
  // Runs turns until the first one that waits. The count is taken before each turn, so afterwards
  // stepped holds the number of steps before the turn that slept.
  for (int i = 0; i < 10 && platform.waits == 0; ++i) {
    stepped = app.framesStepped();
    // Nothing is drawn before the first turn, and from then on the count stays at 1: the settle
    // frames are stepped but change nothing that needs drawing.
    EXPECT_EQ(app.framesDrawn(), i == 0 ? 0 : 1);
    ASSERT_TRUE(app.Frame(platform));
  }
  ASSERT_EQ(platform.waits, 1);
  // The settle frames have used up a few ticks of the 0.75 seconds, so the sleep is a little
  // shorter. The lower bound leaves 0.1 second for them, about six ticks of 1/60.
  EXPECT_GT(platform.lastWait, 0.65);
  EXPECT_LE(platform.lastWait, 0.75) << "sleeps just until the call is due";
  // The same turn steps once the wait is over, and draws what the call changed.
  EXPECT_EQ(app.framesStepped(), stepped + 1);
  // One drawing for the start and one for the changed label; waking up adds none of its own.
  EXPECT_EQ(app.framesDrawn(), 2);
  EXPECT_NE(platform.recorder.FindText("later"), nullptr);
  EXPECT_GE(app.engine().time().time, 0.75f) << "game time moved on by the time slept";
}

// Headless runs and --frames step and draw every frame, as tests and screenshots expect.
TEST(ApplicationTest, FramesAskedForAreAllSteppedAndDrawn) {
  TempDataFolder data;
  FakePlatform platform;
  platform.tick = 1.0 / 60;
  AppOptions options;
  // The count alone turns off drawing on demand, so frames in which nothing changes are stepped
  // and drawn as well, and the loop never waits.
  options.frames = 30;
  Application app(options);
  EXPECT_EQ(app.Run(platform), 0);
  EXPECT_FALSE(app.onDemand());
  EXPECT_EQ(app.framesStepped(), 30);
  EXPECT_EQ(app.framesDrawn(), 30);
  EXPECT_EQ(platform.waits, 0);
}

}  // namespace
