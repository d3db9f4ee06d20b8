#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "components/level/GameLevel.h"
#include "components/loading/DisplayLoadingProgress.h"
#include "components/loading/SliderLoadingProgress.h"
#include "components/menu/MenuFunctions.h"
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

struct MenuComponents : SceneFixture {
  std::vector<std::string> built;
  void SetUp() override {
    SceneFixture::SetUp();
    SceneManager& scenes = engine->sceneManager();
    scenes.Register(LoadingScene::kName, [this](Scene& s) {
      built.push_back(s.name());
      LoadingScene::Build(s);
    });
    scenes.Register(MenuScene::kName, [this](Scene& s) {
      built.push_back(s.name());
      MenuScene::Build(s);
    });
    scenes.Register("Game", [this](Scene& s) { built.push_back(s.name()); });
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
  loader->LoadSceneByName("Game");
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
    level->levelDef = Levels::GetLevelDef(2, 7);
    auto* functions = &active().CreateGameObject("MenuFunctions").AddComponent<MenuFunctions>();
    functions->gameLevel = level;
    return functions;
  }
};

TEST_F(MenuFunctionsTest, ReturnsGoToTheMenusOfTheLevelsWorld) {
  ASSERT_NE(level->levelDef, nullptr);
  struct Case {
    std::function<void(MenuFunctions&)> call;
    const char* key;
  };
  const std::vector<Case> cases = {{[](MenuFunctions& m) { m.MainMenu(); }, "showWorld"},
                                   {[](MenuFunctions& m) { m.BackToMenuLevel(); }, "showLevel"},
                                   {[](MenuFunctions& m) { m.GoEditMenu(); }, "showEdit"}};
  for (const Case& c : cases) {
    engine->sceneManager().LoadSceneNow("Game");
    menu = AddMenu();
    built.clear();
    c.call(*menu);
    Step();
    EXPECT_EQ(SceneLoaderAsync::GetParam(c.key), "7") << c.key;
    EXPECT_EQ(built, (std::vector<std::string>{"Menu"})) << c.key << ": the menu at once";
  }
}

TEST_F(MenuFunctionsTest, EscapeLeadsBackToTheLevelMenuAndWithoutALevelToWorldThree) {
  menu->gameLevel = nullptr;
  inject->PressKey(Key::Escape);
  Step();
  EXPECT_EQ(activeName(), MenuScene::kName);
  EXPECT_EQ(SceneLoaderAsync::GetParam("showLevel"), "3");
}

TEST_F(MenuFunctionsTest, ReloadKeepsTheParametersAndEditSetsTheEditFlag) {
  menu->Edit(2, 3);
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "y");
  Step(30);
  EXPECT_EQ(activeName(), "Game");
  built.clear();
  // The menu object went with the old scene; a reload from the new one keeps edit mode.
  auto& again = active().CreateGameObject("MenuFunctions").AddComponent<MenuFunctions>();
  again.Reload();
  Step();
  EXPECT_EQ(built, (std::vector<std::string>{"Game"}));
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "y");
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
