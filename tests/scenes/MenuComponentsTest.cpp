#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "components/level/GameLevel.h"
#include "components/loading/DisplayLoadingProgress.h"
#include "components/loading/SliderLoadingProgress.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/UIMainMenu.h"
#include "components/menu/UIPauseMenu.h"
#include "engine/core/Scene.h"
#include "engine/input/Key.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rules/level/Levels.h"
#include "rules/quiz/BreakSentences.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneFixture.h"

namespace {

// The real menu and loading scenes, and a bare game scene; what each was asked to open.
struct MenuComponents : SceneFixture {
  std::vector<std::string> built;
  std::vector<MenuRequest> menuAsked;
  std::vector<GameRequest> gameAsked;
  void SetUp() override {
    SceneFixture::SetUp();
    SceneManager& scenes = engine->sceneManager();
    scenes.Register(LoadingScene::kName, [this](Scene& s) {
      built.push_back(s.name());
      LoadingScene::Build(s);
    });
    scenes.Register(MenuScene::kName, [this](Scene& s) {
      built.push_back(s.name());
      const std::optional<MenuRequest> request = SceneRequests::Of(s.engine()).TakeMenu();
      if (request) menuAsked.push_back(*request);
      MenuScene::Build(s, request);
    });
    scenes.Register("Game", [this](Scene& s) {
      built.push_back(s.name());
      if (auto request = SceneRequests::Of(s.engine()).TakeGame()) gameAsked.push_back(*request);
    });
  }
};

TEST_F(MenuComponents, ProgressTextHasNoDecimals) {
  EXPECT_EQ(DisplayLoadingProgress::ProgressText(45), "45%");
  EXPECT_EQ(DisplayLoadingProgress::ProgressText(49.6f), "50%");
  EXPECT_EQ(DisplayLoadingProgress::ProgressText(0), "0%");
  EXPECT_EQ(DisplayLoadingProgress::ProgressText(100), "100%");
}

TEST_F(MenuComponents, LoadingSceneFollowsTheLoaderUntilTheGameIsThere) {
  engine->sceneManager().backgroundLoadFrames = 4;  // 0.225, 0.45 (50%), 0.675, 0.9
  engine->sceneManager().LoadSceneNow(MenuScene::kName);
  SceneLoaderAsync* loader = SceneLoaderAsync::Instance(*engine);
  ASSERT_NE(loader, nullptr);
  loader->LoadScenesInOrder("Game");
  std::vector<std::string> texts;
  float previous = loader->LoadingProgress();
  for (int i = 0; i < 20 && activeName() != "Game"; ++i) {
    Step();
    if (activeName() == LoadingScene::kName) {
      GameObject* text = Find("LoadingText");
      GameObject* bar = Find("LoadingSlider");
      ASSERT_NE(text, nullptr);
      ASSERT_NE(bar, nullptr);
      texts.push_back(text->GetComponent<UI::Text>()->text);
      // The displays read the loader before its routine moves on in the same frame.
      EXPECT_FLOAT_EQ(bar->GetComponent<UI::Slider>()->value(), previous);
      EXPECT_EQ(texts.back(), DisplayLoadingProgress::ProgressText(previous));
    }
    previous = loader->LoadingProgress();
  }
  EXPECT_EQ(activeName(), "Game");
  EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Loading", "Game"}));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "50%"), texts.end()) << "half of 0.9 shows as 50%";
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 100.0f);
}

TEST_F(MenuComponents, ProgressDisplaysWithoutTheirWidgetRemoveTheirObject) {
  engine->sceneManager().LoadSceneNow("Game");
  GameObject& text = active().CreateGameObject("NoText");
  text.AddComponent<DisplayLoadingProgress>();
  GameObject& slider = active().CreateGameObject("NoSlider");
  slider.AddComponent<SliderLoadingProgress>();
  Ref<GameObject> a = text.ref(), b = slider.ref();
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

struct MenuFunctionsTest : MenuComponents {
  GameLevel* level = nullptr;
  MenuFunctions* menu = nullptr;
  void SetUp() override {
    MenuComponents::SetUp();
    engine->sceneManager().LoadSceneNow("Game");
    menu = AddMenu();
    built.clear();
  }
  // Menu functions in the active scene, beside a bare controller of which only the level is read.
  MenuFunctions* AddMenu() {
    GameObject& object = active().CreateGameObject("Holder");
    object.SetActive(false);
    level = &object.AddComponent<GameLevel>();
    level->Open(GameRequest{{7, 2}, PlayMode::Edit}, nullptr, nullptr);
    auto* functions = &active().CreateGameObject("MenuFunctions").AddComponent<MenuFunctions>();
    functions->gameLevel = level;
    return functions;
  }
};

TEST_F(MenuFunctionsTest, ReturnsGoToTheMenusOfTheLevelsWorld) {
  ASSERT_NE(level->level(), nullptr);
  struct Case {
    std::function<void(MenuFunctions&)> call;
    MenuView view;
  };
  const std::vector<Case> cases = {{[](MenuFunctions& m) { m.MainMenu(); }, MenuView::Worlds},
                                   {[](MenuFunctions& m) { m.BackToMenuLevel(); }, MenuView::LevelMenu},
                                   {[](MenuFunctions& m) { m.GoEditMenu(); }, MenuView::QuestionSelection}};
  for (const Case& c : cases) {
    engine->sceneManager().LoadSceneNow("Game");
    menu = AddMenu();
    built.clear();
    menuAsked.clear();
    c.call(*menu);
    Step();
    EXPECT_EQ(built, (std::vector<std::string>{"Menu"})) << "the menu at once";
    ASSERT_EQ(menuAsked.size(), 1u);
    EXPECT_EQ(menuAsked[0].view, c.view);
    EXPECT_EQ(menuAsked[0].world, 7);
  }
}

TEST_F(MenuFunctionsTest, EscapeLeadsBackToTheLevelMenuAndWithoutALevelToWorldThree) {
  menu->gameLevel = nullptr;
  inject->PressKey(Key::Escape);
  Step();
  EXPECT_EQ(activeName(), MenuScene::kName);
  ASSERT_EQ(menuAsked.size(), 1u);
  EXPECT_EQ(menuAsked[0].view, MenuView::LevelMenu);
  EXPECT_EQ(menuAsked[0].world, 3);
  EXPECT_TRUE(Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>()->uiLevelMenu->activeSelf())
      << "the menu opens where it was asked to";
}

TEST_F(MenuFunctionsTest, ReloadAsksForTheScenesOwnLevelAndModeAndEditForAnother) {
  menu->Edit(2, 3);
  Step(30);
  EXPECT_EQ(activeName(), "Game");
  EXPECT_EQ(gameAsked, (std::vector<GameRequest>{{{3, 2}, PlayMode::Edit}}));
  built.clear();
  menu = AddMenu();
  menu->Reload();
  Step(30);
  EXPECT_EQ(built, (std::vector<std::string>{"Loading", "Game"}));
  ASSERT_EQ(gameAsked.size(), 2u);
  EXPECT_EQ(gameAsked[1], (GameRequest{{7, 2}, PlayMode::Edit})) << "the level and the mode of the scene";
}

TEST_F(MenuFunctionsTest, ExitAsksTheApplicationToQuit) {
  menu->Exit();  // no quit system: logged, nothing else
  auto& quit = engine->AddSystem<QuitRequest>();
  EXPECT_FALSE(quit.requested);
  menu->Exit();
  EXPECT_TRUE(quit.requested);
}

TEST_F(MenuComponents, PausePanelShowsAFreshBreakSentenceEachTime) {
  engine->sceneManager().LoadSceneNow("Game");
  GameObject& panel = active().CreateUIObject("Pause");
  panel.SetActive(false);
  GameObject& line = active().CreateUIObject("SubLine", &panel.transform());
  auto& text = line.AddComponent<UI::Text>();
  line.SetActive(false);
  panel.AddComponent<UIPauseMenu>().subLine = &text;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    panel.SetActive(true);
    EXPECT_TRUE(line.activeSelf()) << "a hidden line comes back with a sentence";
    EXPECT_NE(std::find(BreakSentences::kSentences.begin(), BreakSentences::kSentences.end(), text.text),
              BreakSentences::kSentences.end())
        << text.text;
    seen.push_back(text.text);
    panel.SetActive(false);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
}

}  // namespace
