#pragma once
#include <string>

#include "app/EngineSetup.h"
#include "components/menu/UIButtonPlay.h"
#include "components/menu/UILevelMenu.h"
#include "components/menu/UIMainMenu.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/level/Levels.h"
#include "scenes/EditModeFixture.h"
#include "scenes/MenuScene.h"

// The real menu scene (and the game scene behind it, in play or in edit mode), driven through
// the real input path.
struct MenuPlay : EditMode {
  void SetUp() override {
    EditMode::SetUp();
    GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  }

  void OpenMenu() {
    engine->sceneManager().LoadSceneNow(MenuScene::kName);
    Step(2);
  }
  UIMainMenu& Menu() { return *Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>(); }
  WorldSwipeMenu& Carousel() { return *Menu().worldMenu; }
  bool Shown(GameObject* view) { return view && view->activeSelf(); }

  // Steps until the condition holds (or `seconds` passed).
  template <typename F>
  bool WaitFor(F condition, float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && !condition(); ++i) Step();
    return condition();
  }
  void Click(const std::string& name) {
    Step();  // laid out where it is now
    TapUI(Object(name));
    Step();
  }
  // The level button that shows the level, once the buttons have dropped in.
  UIButtonPlay* LevelButton(LevelId id) {
    for (UIButtonPlay* b : Find("UILevelMenuView")->GetComponent<UILevelMenu>()->playButtons)
      if (b && b->gameObject().activeSelf() && b->level() == id) return b;
    return nullptr;
  }
  int StarsOn(UIButtonPlay& button) {
    int n = 0;
    for (GameObject* s : button.stars) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  void WaitForLevelButtons() { Wait(2.6f); }
  // From the main menu through the carousel into a world's level menu, by taps and swipes.
  void GoToWorld(int world) {
    Click("Speel");
    ASSERT_TRUE(Shown(Menu().uiWorldMenu));
    Wait(1);
    while (Carousel().currentPosition() < world) {
      const Vector2 centre{270, 480};
      inject->Drag(centre, centre + Vector2{-300, 0}, 6);
      ASSERT_TRUE(WaitFor([this] { return Carousel().IsAtRest(); }));
    }
    Click("World" + std::to_string(world));
    ASSERT_TRUE(Shown(Menu().uiLevelMenu));
    WaitForLevelButtons();
  }
  // Steps until the named scene is active.
  bool WaitForScene(const std::string& name, float seconds = 3) {
    return WaitFor([this, name] { return activeName() == name; }, seconds);
  }
  FilePrefs Stored() { return FilePrefs(data.File("prefs.txt")); }
  // The level of the game scene open now; null without one.
  const LevelEntry* LevelInPlay() {
    GameObject* root = Find(GameScene::kGameLevel);
    const GameLevel* game = root ? root->GetComponent<GameLevel>() : nullptr;
    return game ? game->level() : nullptr;
  }

  // The program ends and starts again on the same data folder (a new engine: no request
  // of the old one is left).
  void Restart() {
    inject.reset();
    engine.reset();  // the scenes go; what they still held is written
    FilePrefs::UseDataFolder(data.Path());
    engine = std::make_unique<Engine>();
    engine->screen() = {540, 960, 1};
    AddEngineSystems(*engine);
    inject = std::make_unique<InputInjector>(*engine, kFrame);
    GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
  }

  // From the main menu to the world's level menu, and its edit button: through the loading
  // scene into edit mode.
  void EnterEditMode(int world) {
    OpenMenu();
    GoToWorld(world);
    Click("EditButton");
    ASSERT_TRUE(WaitForScene("Loading"));
    ASSERT_TRUE(WaitForScene(GameScene::kName));
    Step();
    Attach();
  }

  // Leaves edit mode by its exit button and the exit dialog's answer.
  void Leave(const char* answer) {
    Tap("ExitButton");
    ASSERT_TRUE(Object("UIExitDialogue").activeSelf());
    TapUI(Object(answer));
    ASSERT_EQ(activeName(), "Menu");
  }
};
