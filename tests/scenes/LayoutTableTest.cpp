// Every view of the game laid out on the screens players have: phones small and large
// (upright, sideways, with a notch), a tablet and desktop windows. On each, every shown
// button lies inside the screen's safe area and its panel and is at least 44 x 44 points,
// and every shown text fits its box (LayoutFaults). Texts are measured with the desktop
// fonts where they are at hand (the recording renderer's metrics otherwise).
//
// The screens are a table, and so is everything else a layout must hold under: each screen
// is checked at the usual text size and with "Grotere tekst"; a new condition (a focus ring)
// is one more column here, and every view is checked under it.
#include <gtest/gtest.h>

#include <functional>

#include "components/edit/EditManager.h"
#include "components/edit/UIListMenu.h"
#include "components/level/UIMistakes.h"
#include "components/menu/UIButtonPlay.h"
#include "components/quiz/UIMultipleChoice.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/InputField.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "rules/level/PlaySettings.h"
#include "rules/map/MapAsset.h"
#include "rules/share/PlaceListLink.h"
#include "scenes/LayoutCheck.h"
#include "scenes/MenuFixture.h"
#include "scenes/Pilot.h"

#if WL_DESKTOP_BACKEND
#include "engine/platform/sdl/SdlPlatform.h"
#endif

namespace {

// A screen in points, its density, and what a notch and a home bar take of it (points).
struct Layout {
  const char* name;
  int width, height;
  float density;
  Screen::Insets safeArea;
};

const Layout kLayouts[] = {
    {"360x640", 360, 640, 2, {}},
    {"390x844", 390, 844, 3, {}},
    {"412x915", 412, 915, 2.625f, {}},
    {"540x960", 540, 960, 1, {}},
    {"768x1024", 768, 1024, 2, {}},
    {"1280x720", 1280, 720, 1, {}},
    {"1366x768", 1366, 768, 1, {}},
    // A phone with a notch and a home bar.
    {"390x844_notch", 390, 844, 3, {0, 47, 0, 34}},
};

// A screen and the conditions a player may add to it: "Grotere tekst".
struct Condition {
  Layout screen;
  bool largerText;
  std::string name;
};

std::vector<Condition> Conditions() {
  std::vector<Condition> out;
  for (const bool larger : {false, true}) {
    for (const Layout& l : kLayouts)
      out.push_back({l, larger, std::string(l.name) + (larger ? "_larger_text" : "")});
  }
  return out;
}

void PrintTo(const Condition& c, std::ostream* out) { *out << c.name; }

struct LayoutTable : MenuPlay, ::testing::WithParamInterface<Condition> {
#if WL_DESKTOP_BACKEND
  std::unique_ptr<SdlPlatform> platform;
#endif
  Renderer* measure = &renderer;
  std::vector<std::string> faults;

  void SetUp() override {
    MenuPlay::SetUp();
    drawEveryFrame = false;
    // As the option stores it: each scene takes it when it is built.
    FilePrefs::Instance().SetBool(PlaySettings::kLargerTextKey, GetParam().largerText);
    const Layout& l = GetParam().screen;
    Screen screen{static_cast<int>(l.width * l.density + 0.5f), static_cast<int>(l.height * l.density + 0.5f),
                  l.density};
    screen.safeArea = {l.safeArea.left * l.density, l.safeArea.top * l.density, l.safeArea.right * l.density,
                       l.safeArea.bottom * l.density};
    engine->screen() = screen;
#if WL_DESKTOP_BACKEND
    SdlPlatform::Options options;
    options.headless = true;
    options.width = 64;  // only its text metrics are used
    options.height = 64;
    platform = SdlPlatform::Create(options);
    if (platform) measure = &platform->renderer();
#endif
  }

  // The faults of the view shown now, under its name.
  void Look(const std::string& view) {
    Step();
    ASSERT_EQ(engine->accessibility().textScale,
              GetParam().largerText ? PlaySettings::kLargerTextScale : 1.0f)
        << view;
    for (const std::string& fault : LayoutFaults(*engine, *measure)) faults.push_back(view + ": " + fault);
  }

  void TearDown() override {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << GetParam().name << ", " << faults.size() << " faults:" << all;
    MenuPlay::TearDown();
  }

  UI::Button* OtherAnswer() {
    for (Transform* child : Object("UIMultipleChoice").transform().children()) {
      auto* b = child->gameObject().GetComponent<UI::Button>();
      auto* m = child->gameObject().GetComponent<MarkerControl>();
      if (b && m && child->gameObject().activeSelf() && m->mapName != Asked()->mapAnswer) return b;
    }
    return nullptr;
  }
  UI::Button* RightAnswer() {
    for (Transform* child : Object("UIMultipleChoice").transform().children()) {
      auto* b = child->gameObject().GetComponent<UI::Button>();
      auto* m = child->gameObject().GetComponent<MarkerControl>();
      if (b && m && child->gameObject().activeSelf() && m->mapName == Asked()->mapAnswer) return b;
    }
    return nullptr;
  }
};

// Views are looked at with the longest names the game has: Noord-Brabant, its places, the
// waters and the capitals.
TEST_P(LayoutTable, MenuViews) {
  for (const auto& [hash, stars] : {std::pair{"13,1", 3}, std::pair{"13,2", 1}})
    FilePrefs::Instance().SetInt(std::string(hash) + "StarsEarnedHighest", stars);
  // Two flights: Noord-Brabant's and the waters' highscores. Their stars are taken back, so
  // that Noord-Brabant's fly level stays locked.
  LevelProgress progress;
  for (const auto& [world, places] : {std::pair{13, 14}, std::pair{15, 9}}) {
    for (const LevelEntry* l : Levels::GetLevelsOfWorld(world)) {
      if (!l->IsFlyLevel()) continue;
      progress.Take(PlayResult::Of(*l, places, places, places, 60));
      FilePrefs::Instance().SetInt(l->id.KeyPrefix() + "StarsEarnedHighest", 0);
    }
  }
  OpenMenu();
  Wait(1.6f);
  Look("main menu");
  Menu().ShowWorldMenu();
  Wait(2.1f);
  for (int world : {1, 10, 13, Carousel().maxPosition()}) {
    Carousel().SetPosition(world);
    Step(2);
    Look("worlds at " + std::to_string(world));
  }
  Menu().ShowLevelMenu(13);
  WaitForLevelButtons();
  Look("levels");
  if (UIButtonPlay* locked = LevelButton({13, 5})) {
    TapUI(locked->gameObject());
    Wait(0.8f);
    Look("levels, the lock's balloon");
  }
  Menu().ShowSelect(13);
  Wait(0.2f);
  Look("question selection");
  Menu().ShowOptions();
  Wait(0.2f);
  Look("options");
  TapUI(Object("ResetButton"));
  Wait(0.2f);
  Look("options, wipe everything?");
  Menu().ShowInfo();
  Wait(0.2f);
  Look("info");
  Menu().ShowMainMenu(false);
  Menu().ShowHighscores();
  Wait(0.2f);
  Look("highscores");
}

TEST_P(LayoutTable, PointAtLevel) {
  Open({13, 1});
  Look("welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Wait(0.5f);
  Look("question");
  const auto wrong = WrongMarkers(3);
  ASSERT_EQ(wrong.size(), 3u);
  TapMarker(*wrong[0]);
  Wait(0.3f);
  Look("a wrong place named");
  TapUI(Object("PauseButton"));
  Step();
  Look("paused");
  TapUI(Object("ContinueButton"));
  Step();
  for (size_t i = 1; i < wrong.size(); ++i) {
    TapMarker(*wrong[i]);
    Step();
  }
  Wait(1);
  Look("the right place shown");
  while (WaitForQuestion() && !HasFatalFailure()) {
    TapMarker(*AskedMarker());
    Step();
  }
  Wait(1.6f);
  Look("finished");
  TapUI(Object("ProgressButton"));
  Step();
  Look("scores");
  TapUI(Object("ScoresBackButton"));
  Step();
  TapUI(Object("MistakesButton"));
  Step();
  Look("mistakes");
  auto* page = Object("UIMistakes").GetComponent<UIMistakes>();
  ASSERT_FALSE(page->Lines().empty());
  TapUI(*page->Lines()[0].get());
  Wait(1.2f);
  Look("a mistake on the map");
}

// Every question of a multiple-choice level, with the panel where each one puts it: the
// capitals ('s-Hertogenbosch) and the waters (Kanaal Wessem-Nederweert).
TEST_P(LayoutTable, MultipleChoiceLevels) {
  for (const LevelId id : {LevelId{2, 2}, LevelId{15, 2}}) {
    const std::string hash = id.ToString();
    Open(id);
    Look(hash + " welcome");
    Start();
    bool wrongShown = false;
    int asked = 0;
    while (WaitForQuestion() && !HasFatalFailure() && ++asked < 60) {
      Wait(1.6f);
      Look(hash + " question " + Asked()->name);
      if (!wrongShown) {
        UI::Button* other = OtherAnswer();
        ASSERT_NE(other, nullptr);
        TapUI(other->gameObject());
        Wait(0.3f);
        Look(hash + " a wrong answer");
        wrongShown = true;
      }
      UI::Button* right = RightAnswer();
      ASSERT_NE(right, nullptr);
      TapUI(right->gameObject());
      Step();
    }
    Wait(1.6f);
    Look(hash + " finished");
  }
}

TEST_P(LayoutTable, FlyLevel) {
  Open({3, 5});
  Look("welcome");
  Start();
  ASSERT_TRUE(WaitForQuestion());
  Pilot pilot(*this);
  MarkerControl* marker = AskedMarker();
  ASSERT_NE(marker, nullptr);
  const int32_t before = quiz->play()->score();
  for (int i = 0; i < 45 && quiz->play()->score() == before; ++i)
    pilot.Hold(pilot.Towards(ScreenOf(*marker)));
  Look("in flight");
  ASSERT_TRUE(quiz->play()->score() > before || pilot.FlyTo(*marker, 40));
  Wait(0.2f);
  Look("a place reached");
  pilot.Lift();
  for (int i = 0; i < 150 && quiz->status() != QuestionStatus::FINISHED; ++i) Wait(1);  // the clock runs out
  ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
  Wait(1.6f);
  Look("finished");
  TapUI(Object("HighscoreButton"));
  Step();
  Look("highscores");
}

TEST_P(LayoutTable, NoQuestionsOrNoMap) {
  // Every question of Friesland switched off for every level; the shared catalogue gets its
  // own choice back afterwards.
  Questionnaire friesland(QuestionName::WAAR_FRIESLAND);
  for (const QuestionPtr& q : friesland.questions)
    FilePrefs::Instance().SetInt("WAAR_FRIESLAND-" + q->name, 16);
  Open({3, 1});
  Look("no questions");
  friesland.ClearQuestionsPrefs(friesland.questions);

  // The same card when the map cannot be had, with its second button.
  GameScenes::RegisterAll(engine->sceneManager(), [] { return MapAsset(); });
  Ask(GameRequest{{3, 1}, PlayMode::Play});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step(3);
  ASSERT_TRUE(Object("OepsRetryButton").activeInHierarchy());
  Look("the map missing");
}

TEST_P(LayoutTable, EditMode) {
  OpenEdit({13, 1});
  Wait(1);
  Look("edit");
  TapPlace(Place("tilburg"));
  Tap("SelectedButton");
  Wait(0.5f);
  Look("a place selected");
  Tap("SearchButton");
  Type("Fryslân");
  Step(20);
  Look("searching");
  Enter();
  Wait(2.2f);
  Look("a new place");
  Tap("ExitButton");
  Look("leave edit mode?");
  Tap("StayButton");
  // The lists of places: one read and waiting, then one shared (its message, its link).
  Tap("ListButton");
  PlaceList list;
  list.world = Object("EditManager").GetComponent<EditManager>()->level()->questionName;
  list.title = "Groep 8 De Meerkoet";
  list.places = {{"Oude Haven", MarkerType::PLACE, {0, 0}, MarkerSize::M, 1}};
  Object("ListOpenField").GetComponent<UI::InputField>()->setText(PlaceListLink::Fragment(list));
  Tap("OpenListButton");
  ASSERT_TRUE(Object("ListConfirm").activeInHierarchy()) << TextOf("ListMessage").text;
  Look("a list to add");
  Tap("AddListButton");
  Tap("ShareButton");
  Look("a list shared");
  Tap("SelectButton");
  Step(30);
  Look("question selection");
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTable, ::testing::ValuesIn(Conditions()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
