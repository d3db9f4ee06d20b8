#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "components/menu/MenuFunctions.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/UILine.h"
#include "components/menu/UIOnOff.h"
#include "components/menu/UISelectMenu.h"
#include "engine/core/AppVersion.h"
#include "engine/input/Key.h"
#include "engine/ui/ScrollRect.h"
#include "rules/level/LevelProgress.h"
#include "rules/quiz/QuestionSelection.h"
#include "scenes/ButtonProbe.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuFixture.h"

namespace {

struct MenuNavigation : MenuPlay {
  // Plays the open game scene to its end, every place right at the first try.
  void PlayToTheEnd() {
    level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
    quiz = Find(GameScene::kGameLevel)->GetComponent<QuestionManager>();
    Wait(2.2f);  // the camera's move to the map
    Start();
    while (WaitForQuestion() && !HasFatalFailure()) {
      MarkerControl* marker = AskedMarker();
      ASSERT_NE(marker, nullptr);
      TapMarker(*marker);
      Step();
    }
    ASSERT_EQ(quiz->status(), QuestionStatus::FINISHED);
    Wait(1.6f);
    ASSERT_TRUE(Object("UIFinished").activeSelf());
  }
  UISelectMenu& Select() { return *Menu().uiSelect->GetComponent<UISelectMenu>(); }
  // The first line whose question is asked at levels one and two.
  size_t LineAskedAtLevelOne() {
    for (size_t i = 0; i < Select().questions().size(); ++i)
      if (QuestionSelection::SwitchOn(Select().questions()[i]->difficulty, 0)) return i;
    ADD_FAILURE() << "no question asked at level one";
    return 0;
  }
};

// The whole road of a player: main menu, carousel, a level played, back with its stars,
// a question switched off that stays off after a restart, and the reset.
TEST_F(MenuNavigation, FromTheMainMenuThroughAPlayAndBackToTheChoiceOfQuestionsAndAReset) {
  OpenMenu();
  EXPECT_TRUE(Shown(Menu().uiMainMenu));
  EXPECT_EQ(Carousel().currentPosition(), 1) << "a fresh start opens the carousel at world 1";
  GoToWorld(3);
  EXPECT_EQ(Menu().worldInView(), 3);
  for (int l = 1; l <= 5; ++l) {
    UIButtonPlay* button = LevelButton({3, l});
    ASSERT_NE(button, nullptr) << l;
    EXPECT_EQ(StarsOn(*button), 0);
    EXPECT_EQ(button->gameObject().rectTransform()->anchoredPosition.y, UILevelMenu::ButtonHeight(5, 5 - l))
        << l;
  }
  EXPECT_TRUE(LevelButton({3, 5})->isLocked()) << "no stars: the fly level is shut";

  Click("PlayButton4");  // the highest button: level 1
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_EQ(LevelInPlay(), Levels::Find({3, 1}));
  EXPECT_EQ(Stored().GetString("lastlevelplayed"), "3,1");
  PlayToTheEnd();
  const int32_t stars = Stored().GetInt("3,1StarsEarnedHighest", -1);
  ASSERT_GT(stars, 0);

  Click("FinishedMenuButton");
  ASSERT_TRUE(WaitForScene(MenuScene::kName));
  Step(2);
  EXPECT_TRUE(Shown(Menu().uiLevelMenu)) << "back in the level menu of the world played";
  EXPECT_EQ(Carousel().currentPosition(), 3);
  WaitForLevelButtons();
  ASSERT_NE(LevelButton({3, 1}), nullptr);
  EXPECT_EQ(StarsOn(*LevelButton({3, 1})), stars);

  // One question off for levels one and two.
  Click("QuestionsButton");
  ASSERT_TRUE(Shown(Menu().uiSelect));
  EXPECT_EQ(Select().header->text, "Friesland");
  const size_t i = LineAskedAtLevelOne();
  const QuestionPtr question = Select().questions()[i];
  const int32_t before =
      QuestionManager::CountActiveQuestions(Select().questions(), Levels::Find({3, 1})->difficulty);
  UILine& line = *Select().lines()[i];
  // Scrolled into view first, should it lie below the list's edge.
  Object("Viewport")
      .GetComponent<UI::ScrollRect>()
      ->ScrollBy({0, static_cast<float>(i) * UISelectMenu::kLineHeight});
  Step();
  TapUI(line.checkbox[0]->gameObject());
  Step();
  EXPECT_FALSE(line.checkbox[0]->isOn());
  Click("SelectBack");
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  const std::string key = "WAAR_FRIESLAND-" + question->name;
  EXPECT_EQ(Stored().GetInt(key, -1),
            QuestionSelection::FromSwitches(question->presetDifficulty, false,
                                            QuestionSelection::SwitchOn(question->presetDifficulty, 1)))
      << "stored when the view was left";

  // A restart of the scene keeps the choice, and the level asks one question less.
  OpenMenu();
  Menu().ShowSelect(3);
  Step();
  ASSERT_LT(i, Select().lines().size());
  EXPECT_EQ(Select().questions()[i], question);
  EXPECT_FALSE(Select().lines()[i]->checkbox[0]->isOn());
  Ask(GameRequest{{3, 1}, PlayMode::Play});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step(2);
  EXPECT_EQ(
      Panel("UIStartPlay").subText->text,
      GameLevel::WelcomeText(Questionnaire::GetQuestionTitle(QuestionName::WAAR_FRIESLAND), before - 1));

  // The reset, confirmed: every star and choice gone.
  OpenMenu();
  Click("Opties");
  Click("ResetButton");
  EXPECT_TRUE(Object("Surelayer").activeSelf());
  // Enter takes the safe way: nothing is wiped.
  inject->PressKey(Key::Enter);
  Step();
  EXPECT_FALSE(Object("Surelayer").activeSelf());
  EXPECT_TRUE(Stored().HasKey(key)) << "kept after Enter";
  Click("ResetButton");
  Click("SureYes");
  EXPECT_FALSE(Object("Surelayer").activeSelf());
  EXPECT_TRUE(Object("ResetDone").activeSelf());
  FilePrefs after = Stored();
  for (const LevelEntry& l : Levels::AvailableLevels())
    EXPECT_FALSE(after.HasKey(l.id.ToString() + "StarsEarnedHighest")) << l.id.ToString();
  EXPECT_FALSE(after.HasKey(key));
  EXPECT_FALSE(after.HasKey("lastlevelplayed"));
  EXPECT_EQ(question->difficulty, question->presetDifficulty) << "the shared question is back at its preset";
  inject->PressKey(Key::Escape);
  Step();
  GoToWorld(3);
  EXPECT_EQ(StarsOn(*LevelButton({3, 1})), 0);
}

TEST_F(MenuNavigation, TheMenuRequestChoosesTheFirstView) {
  struct Case {
    MenuView view;
    int32_t world;
    const char* shown;  // the view shown first
    int carousel;       // as the last level chosen leaves it (6) unless the request says otherwise
  };
  FilePrefs::Instance().SetString("lastlevelplayed", "6,2");
  for (const Case& c :
       {Case{MenuView::LevelMenu, 5, "UILevelMenuView", 5}, Case{MenuView::Worlds, 4, "UIWorldMenuView", 4},
        Case{MenuView::QuestionSelection, 7, "UISelectView", 7}, Case{MenuView::Main, 4, "UIMainMenuView", 6},
        Case{MenuView::LevelMenu, 0, "UIMainMenuView", 6}, Case{MenuView::Worlds, -3, "UIMainMenuView", 6},
        Case{MenuView::QuestionSelection, 16, "UIMainMenuView", 6}}) {
    Ask(MenuRequest{c.view, c.world});
    OpenMenu();
    EXPECT_TRUE(Shown(Find(c.shown))) << c.shown << " for world " << c.world;
    EXPECT_EQ(Carousel().currentPosition(), c.carousel) << c.shown << " for world " << c.world;
  }
  OpenMenu();
  EXPECT_TRUE(Shown(Menu().uiMainMenu)) << "a request is taken once";
  // Escape from a selection opened by the game goes to that world's level menu.
  Ask(MenuRequest{MenuView::QuestionSelection, 7});
  OpenMenu();
  inject->PressKey(Key::Escape);
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 7);
}

TEST_F(MenuNavigation, EscapeStepsBackOneViewAndQuitsFromTheMainMenu) {
  auto& quit = engine->AddSystem<QuitRequest>();
  OpenMenu();
  GoToWorld(2);
  Click("QuestionsButton");
  ASSERT_TRUE(Shown(Menu().uiSelect));
  for (GameObject* expected : {Menu().uiLevelMenu, Menu().uiWorldMenu, Menu().uiMainMenu}) {
    inject->PressKey(Key::Escape);
    EXPECT_TRUE(Shown(expected)) << expected->name;
    EXPECT_FALSE(quit.requested);
  }
  Click("Opties");
  Click("ResetButton");
  inject->PressKey(Key::Escape);
  EXPECT_TRUE(Shown(Menu().uiOptions)) << "the question goes first";
  EXPECT_FALSE(Object("Surelayer").activeSelf());
  for (const char* view : {"Opties", "Info", "Highscores"}) {
    if (std::string(view) != "Opties") Click(view);
    inject->PressKey(Key::Escape);
    EXPECT_TRUE(Shown(Menu().uiMainMenu)) << view;
  }
  inject->PressKey(Key::Escape);
  EXPECT_TRUE(quit.requested);
}

TEST_F(MenuNavigation, EnterOpensTheCarouselAndTheWorldInTheMiddle) {
  FilePrefs::Instance().SetString("lastlevelplayed", "8,1");
  OpenMenu();
  inject->PressKey(Key::Enter);
  EXPECT_TRUE(Shown(Menu().uiWorldMenu)) << "Speel";
  EXPECT_FALSE(Shown(Menu().uiLevelMenu)) << "one Enter, one step";
  EXPECT_EQ(Carousel().currentPosition(), 8) << "at the world played last";
  inject->PressKey(Key::Enter);
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 8);
}

// The carousel's arrows show only where they step: no "<" at the first world, no ">" at the
// last, both between.
TEST_F(MenuNavigation, TheCarouselsArrowsShowOnlyWhereTheyStep) {
  OpenMenu();
  Click("Speel");
  Wait(1);
  const int last = Carousel().maxPosition();
  struct Case {
    int world;
    bool previous, next;
  };
  for (const Case& c : {Case{1, false, true}, Case{2, true, true}, Case{last, true, false}}) {
    Carousel().SetPosition(c.world);
    Step();
    EXPECT_EQ(Object("WorldPrevious").activeSelf(), c.previous) << "world " << c.world;
    EXPECT_EQ(Object("WorldNext").activeSelf(), c.next) << "world " << c.world;
  }
  // Tapped to the end, the arrow goes away with the last step.
  Carousel().SetPosition(last - 1);
  Step();
  Click("WorldNext");
  ASSERT_TRUE(WaitFor([this] { return Carousel().IsAtRest(); }));
  EXPECT_EQ(Carousel().currentPosition(), last);
  EXPECT_FALSE(Object("WorldNext").activeSelf());
}

TEST_F(MenuNavigation, AWorldsFlyLevelOpensWithEnoughStars) {
  for (const auto& [hash, stars] : {std::pair{"9,1", 3}, std::pair{"9,3", 1}}) {
    FilePrefs::Instance().SetInt(std::string(hash) + "StarsEarnedHighest", stars);
  }
  OpenMenu();
  GoToWorld(9);
  UIButtonPlay* fly = LevelButton({9, 5});
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->isLocked());
  EXPECT_EQ(TextOf("WorldStars").text, "4 van 15 sterren");
  TapUI(fly->gameObject());
  Step();
  EXPECT_TRUE(fly->lockedNotification->activeSelf());
  EXPECT_EQ(fly->lockedNotification->GetComponentInChildren<UI::Text>(true)->text,
            "Helaas, op slot.\nNog 1 ster nodig om te openen!");
  EXPECT_EQ(activeName(), MenuScene::kName);

  // One star more (as a play would store it), and the menu shown again.
  FilePrefs::Instance().SetInt("9,2StarsEarnedHighest", 1);
  Menu().BackToLevelMenu();
  WaitForLevelButtons();
  fly = LevelButton({9, 5});
  ASSERT_NE(fly, nullptr);
  EXPECT_FALSE(fly->isLocked());
  EXPECT_FALSE(fly->lock->activeSelf());
  TapUI(fly->gameObject());
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_EQ(LevelInPlay(), Levels::Find({9, 5}));
}

TEST_F(MenuNavigation, EscapeInAPlayAsksFirstAndASecondEscapeLeavesForTheLevelMenu) {
  Open({4, 1});
  inject->PressKey(Key::Enter);
  EXPECT_FALSE(Object("UIStartPlay").activeSelf()) << "Enter: Start!";
  ASSERT_TRUE(WaitForQuestion());
  inject->PressKey(Key::Escape);
  EXPECT_EQ(activeName(), GameScene::kName);
  EXPECT_TRUE(Object("UIPaused").activeSelf());
  EXPECT_FALSE(quiz->IsPlaying());
  inject->PressKey(Key::Enter);
  EXPECT_FALSE(Object("UIPaused").activeSelf()) << "Enter: Verder";
  EXPECT_TRUE(quiz->IsPlaying());
  inject->PressKey(Key::Escape);
  inject->PressKey(Key::Escape);
  ASSERT_TRUE(WaitForScene(MenuScene::kName));
  Step();
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 4);
}

TEST_F(MenuNavigation, TheNextLevelAfterAWorldsLastIsThatWorldsLevelMenu) {
  Open({1, 2});
  level->PlayNextLevel();
  ASSERT_TRUE(WaitForScene(MenuScene::kName));
  Step();
  EXPECT_TRUE(Shown(Menu().uiLevelMenu));
  EXPECT_EQ(Menu().worldInView(), 1);
  WaitForLevelButtons();
  EXPECT_NE(LevelButton({1, 2}), nullptr);
}

TEST_F(MenuNavigation, TheHighscoresViewShowsTheStoredListAndNothingAfterAReset) {
  FilePrefs::Instance().SetString(
      "highscoreslocal",
      R"({"Items":[{"s":14,"p":"player","w":9,"q":"WAAR_GELDERLAND","d":"20251223T10:00:00Z"}]})");
  OpenMenu();
  Click("Highscores");
  EXPECT_TRUE(Object("ScoreLine").activeSelf());
  EXPECT_EQ(TextOf("Score").text, "14");
  EXPECT_FALSE(Object("NoScoreText").activeSelf());
  Click("ScoresBack");
  Click("Opties");
  Click("ResetButton");
  Click("SureYes");
  Click("OptionsBack");
  Click("Highscores");
  EXPECT_TRUE(Object("NoScoreText").activeSelf()) << "no copy of the list comes back";
  OpenMenu();
  EXPECT_EQ(Stored().GetString("highscoreslocal").find("WAAR_GELDERLAND"), std::string::npos)
      << Stored().GetString("highscoreslocal");
}

TEST_F(MenuNavigation, TheSelectionPlaysTheLevelPlayedLastOfItsWorld) {
  FilePrefs::Instance().SetString("lastlevelplayed", "12,3");
  OpenMenu();
  Menu().ShowSelect(11);
  Step();
  EXPECT_FALSE(Object("DirectPlay").activeSelf()) << "another world";
  Menu().ShowSelect(12);
  Step(2);
  ASSERT_TRUE(Object("DirectPlay").activeSelf());
  EXPECT_EQ(Select().header->text, "Zeeland");
  Click("DirectPlay");
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_EQ(LevelInPlay(), Levels::Find({12, 3}));
}

// The end-to-end test's guide: which buttons can be clicked where, and when they go.
TEST_F(MenuNavigation, TheProbeReportsButtonsAtRestAndWhenTheyGo) {
  setenv("WL_PROBE", "1", 1);
  GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  unsetenv("WL_PROBE");
  engine->sceneManager().LoadSceneNow(MenuScene::kName);
  auto* probe = Find(MenuScene::kMainMenu)->GetComponent<ButtonProbe>();
  ASSERT_NE(probe, nullptr);
  std::ostringstream out;
  probe->out = &out;
  Step(30);
  const Vector2 at =
      ButtonProbe::ToWindow(*engine, Object("Speel").GetComponent<UI::Graphic>()->screenBox().centre);
  const std::string speel =
      Text::Format("probe button Speel {0} {1}\n", std::lround(at.x), std::lround(at.y));
  EXPECT_NE(out.str().find(speel), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("probe button WorldNext"), std::string::npos) << "hidden views report nothing";
  TapUI(Object("Speel"));
  Wait(2);
  EXPECT_NE(out.str().find("probe gone Speel\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("probe world 1\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("probe button WorldNext "), std::string::npos);
  const size_t before = out.str().size();
  Menu().ShowLevelMenu(2);
  Wait(0.3f);
  EXPECT_EQ(out.str().find("probe button Level2,1", before), std::string::npos) << "not while it drops in";
  Wait(2.5f);
  EXPECT_NE(out.str().find("probe button Level2,1 ", before), std::string::npos) << out.str().substr(before);
  engine->sceneManager().LoadSceneNow(LoadingScene::kName);
  EXPECT_NE(out.str().find("probe gone Level2,1\n"), std::string::npos) << "the scene went";
}

TEST_F(MenuNavigation, TheInfoPageNamesTheSourcesOfTheMapAndTheVersion) {
  OpenMenu();
  EXPECT_TRUE(Object("NieuwBadge").activeInHierarchy()) << "never opened: the info button says so";
  Click("Info");
  ASSERT_TRUE(Shown(Menu().uiInfo));
  const std::string sources = TextOf("Sources").text;
  for (const char* source :
       {"© OpenStreetMap contributors (ODbL)", "GeoNames (CC BY 4.0)", "CBS/PDOK (CC BY 4.0)"})
    EXPECT_NE(sources.find(source), std::string::npos) << source;
  EXPECT_EQ(TextOf("Version").text, "Versie " + ApplicationVersion());
  Click("InfoBack");
  EXPECT_FALSE(Object("NieuwBadge").activeInHierarchy()) << "seen once: no badge";
}

}  // namespace
