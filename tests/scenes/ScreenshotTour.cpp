// Screenshots for looking at the layout: a play (welcome, question, wrong answer, pause, end
// of level with stars, score list), a multiple-choice question, a fly level's end, score list
// and flight, world 2's welcome, and every view of the menus ("menu-" shots), on a phone
// (390x844), in portrait (540x960), landscape (1280x720) and on a wide phone held sideways
// (1200x540). Written into
// the folder named by WL_SCREENSHOTS; skipped without it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "components/edit/UIListMenu.h"
#include "components/level/UIMistakes.h"
#include "components/map/MarkerEvent.h"
#include "components/menu/UIButtonPlay.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/UIMainMenu.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Button.h"
#include "scenes/EditModeFixture.h"
#include "scenes/MenuScene.h"
#include "scenes/Pilot.h"

#if WL_DESKTOP_BACKEND
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

struct ScreenshotTour : EditMode, ::testing::WithParamInterface<std::pair<int, int>> {
  std::unique_ptr<SdlPlatform> platform;
  std::string folder;
  std::string prefix;

  void SetUp() override {
    const char* out = std::getenv("WL_SCREENSHOTS");
    if (!out || !*out) GTEST_SKIP() << "set WL_SCREENSHOTS to a folder to write the screenshots";
    folder = out;
    EditMode::SetUp();
    SdlPlatform::Options options;
    options.headless = true;
    options.width = GetParam().first;
    options.height = GetParam().second;
    platform = SdlPlatform::Create(options);
    ASSERT_NE(platform, nullptr);
    engine->screen() = platform->surface();
    const char* shape = options.width == 390                       ? "phone"
                        : options.width < options.height           ? "portrait"
                        : options.width * 9 == options.height * 16 ? "landscape"
                                                                   : "wide";
    prefix = folder + "/" + shape + "-";
  }
  // Only the frames that are kept are drawn by SDL: the play between runs on the recorder.
  // A frame the renderer drew approximately (the map moved since the last shot) is drawn
  // once more, as a window does.
  void Shot(const std::string& name) {
    drawTo = &platform->renderer();
    Step();
    if (drawTo->NeedsRedraw()) RenderFrame(*engine, *drawTo, clear);
    drawTo = &renderer;
    ASSERT_TRUE(platform->SaveScreenshot(prefix + name + ".png")) << name;
  }
  void Right() {
    MarkerControl* marker = AskedMarker();
    ASSERT_NE(marker, nullptr);
    TapMarker(*marker);
    Step();
  }
};

TEST_P(ScreenshotTour, PointAtLevel) {
  Open({3, 1});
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
  Open({3, 2});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(1.6f);
  Shot("6-choice");
}

TEST_P(ScreenshotTour, FlyLevelAndItsScoreList) {
  Open({3, 5});
  Start();
  ASSERT_TRUE(WaitForQuestion(2));
  AskedMarker()->OnChosen(MarkerChoice::FlownOver);
  Step();
  for (int i = 0; i < 150 && quiz->status() != QuestionStatus::FINISHED; ++i) Wait(1);  // the clock runs out
  Wait(1.6f);
  Shot("9-fly-finished");
  TapUI(Object("HighscoreButton"));
  Step();
  Shot("10-fly-scores");
}

TEST_P(ScreenshotTour, CapitalsWelcome) {
  Open({2, 1});
  Shot("11-capitals-welcome");
}

// Every view of the menu scene, and the loading scene on the way to a level.
TEST_P(ScreenshotTour, MenuViews) {
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  engine->sceneManager().backgroundLoadFrames = 6;
  // Some play behind the menus: stars in world 9 (one short of its fly level), a highscore.
  for (const auto& [hash, stars] : {std::pair{"9,1", 3}, std::pair{"9,2", 1}})
    FilePrefs::Instance().SetInt(std::string(hash) + "StarsEarnedHighest", stars);
  FilePrefs::Instance().SetString(
      "highscoreslocal",
      R"({"Items":[{"s":14,"p":"player","w":9,"q":"WAAR_GELDERLAND","d":"20251223T10:00:00Z"},)"
      R"({"s":9,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":"20251223T10:00:00Z"}]})");
  FilePrefs::Instance().SetString("lastlevelplayed", "9,1");
  engine->sceneManager().LoadSceneNow("Menu");
  Wait(1.6f);
  Shot("menu-1-main");
  auto* menu = Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>();
  menu->ShowWorldMenu();
  Wait(2.1f);
  Shot("menu-2-worlds");
  menu->ShowLevelMenu(9);
  Wait(2.6f);
  Shot("menu-3-levels");
  for (UIButtonPlay* b : Find("UILevelMenuView")->GetComponent<UILevelMenu>()->playButtons)
    if (b->level() == LevelId{9, 5}) TapUI(b->gameObject());
  Wait(0.8f);
  Shot("menu-4-levels-locked");
  menu->ShowSelect(9);
  Wait(0.2f);
  Shot("menu-5-select");
  menu->ShowOptions();
  Wait(0.2f);
  Shot("menu-6-options");
  TapUI(Object("ResetButton"));
  Wait(0.2f);
  Shot("menu-7-options-sure");
  menu->ShowInfo();
  Wait(0.2f);
  Shot("menu-8-info");
  menu->ShowMainMenu(false);
  menu->ShowHighscores();
  Wait(0.2f);
  Shot("menu-9-highscores");
  menu->ShowLevelMenu(9);
  Wait(2.6f);
  for (UIButtonPlay* b : Find("UILevelMenuView")->GetComponent<UILevelMenu>()->playButtons)
    if (b->level() == LevelId{9, 1}) TapUI(b->gameObject());
  for (int i = 0; i < 10 && activeName() != "Loading"; ++i) Step();
  Step(3);
  Shot("menu-10-loading");
}

// Friesland by helicopter: the welcome, in flight with the countdown, over the place reached.
TEST_P(ScreenshotTour, FlyLevelInFlight) {
  Open({3, 5});
  Shot("12-fly-welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Pilot pilot(*this);
  MarkerControl* marker = AskedMarker();
  ASSERT_NE(marker, nullptr);
  const int32_t before = quiz->play()->score();
  for (int i = 0; i < 45 && quiz->play()->score() == before; ++i)
    pilot.Hold(pilot.Towards(ScreenOf(*marker)));
  Shot("12-fly-flying");
  ASSERT_TRUE(quiz->play()->score() > before || pilot.FlyTo(*marker, 40));
  Wait(0.2f);
  Shot("12-fly-reached");
}

// The capitals by helicopter: the arrow at the screen's edge pointing the way to a place far
// out of sight, with its distance.
TEST_P(ScreenshotTour, FlyLevelWayToAPlace) {
  Open({2, 5});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  MarkerControl* marker = AskedMarker();
  ASSERT_NE(marker, nullptr);
  const Vector2 place = marker->transform().position().xy();
  const Vector2 far = place.x > 0 ? place - Vector2{120, 40} : place + Vector2{120, 40};
  Pilot(*this).heli->transform().localPosition = {far.x, far.y, 0};
  Wait(2);
  Shot("12-fly-way");
}

// What a level teaches: the right place named after the third wrong answer, the answer
// buttons after a wrong choice, the end panel with its mistakes, the page of them and one
// shown on the map.
TEST_P(ScreenshotTour, TeachingFeedback) {
  Open({3, 1});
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
  Open({3, 2});
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(1.6f);
  UI::Button* other = nullptr;
  for (Transform* child : Object("UIMultipleChoice").transform().children()) {
    auto* b = child->gameObject().GetComponent<UI::Button>();
    auto* m = child->gameObject().GetComponent<MarkerControl>();
    if (b && m && child->gameObject().activeSelf() && m->mapName != Asked()->mapAnswer) other = b;
  }
  ASSERT_NE(other, nullptr);
  TapUI(other->gameObject());
  Wait(0.3f);
  Shot("17-choice-wrong");
}

// World 1 (the provinces) and world 14 (Limburg) framed.
TEST_P(ScreenshotTour, WorldsFramed) {
  for (const LevelId level : {LevelId{1, 1}, LevelId{14, 1}}) {
    SetUp();
    Open(level);
    Start();
    ASSERT_TRUE(WaitForQuestion());
    Wait(0.5f);
    Shot("18-world-" + std::to_string(level.world));
  }
}

// Edit mode on Friesland: a selected place, the search field with a name typed, a new
// place, and the exit dialog.
TEST_P(ScreenshotTour, EditScreen) {
  OpenEdit({3, 1});
  Wait(1);
  Shot("20-edit");
  TapPlace(Place("sneek"));
  Tap("SelectedButton");
  Wait(0.5f);
  Shot("21-edit-selected");
  Tap("SearchButton");
  Type("Fryslân");
  Step(20);
  Shot("22-edit-search");
  Enter();
  Wait(2.2f);
  Shot("23-edit-new-place");
  Tap("ExitButton");
  Shot("24-edit-exit");
  Tap("StayButton");
  Tap("SelectButton");
  Step(30);
  Shot("25-edit-select");
}

// The lists of places: a list shared (its message and link), then one opened and previewed.
TEST_P(ScreenshotTour, EditLists) {
  OpenEdit({3, 1});
  Search("De Meerkoet");
  Tap("ConfirmButton");
  Tap("ListButton");
  TapUI(Object("ListTitleField"));
  Step();
  Type("Groep 8 De Meerkoet");
  Tap("ShareButton");
  Wait(0.5f);
  Shot("26-edit-lists-shared");
  Object("ListOpenField")
      .GetComponent<UI::InputField>()
      ->setText(Object("UIListMenu").GetComponent<UIListMenu>()->link());
  Tap("OpenListButton");
  Wait(0.5f);
  Shot("27-edit-lists-preview");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTour,
                         ::testing::Values(std::pair{390, 844}, std::pair{540, 960}, std::pair{1280, 720},
                                           std::pair{1200, 540}));

}  // namespace
#endif
