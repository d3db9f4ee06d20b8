#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "components/loading/SceneLoaderAsync.h"
#include "support/LogCapture.h"

namespace {
struct LoaderFixture : ::testing::Test {
  Engine engine;
  std::vector<std::string> loads;
  void SetUp() override {
    for (const char* name : {"Menu", "Loading", "Game"}) {
      engine.sceneManager().Register(name, [this](Scene& s) { loads.push_back(s.name()); });
    }
    engine.sceneManager().LoadSceneNow("Menu");
    loads.clear();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
};
}  // namespace

TEST_F(LoaderFixture, AGameRequestTravelsThroughLoadingToTheGameScenesBuilder) {
  LogCapture log;
  auto* loader = SceneLoaderAsync::Instance(engine);
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->gameObject().name, "(singleton) SceneLoaderAsync");
  std::optional<GameRequest> seen;
  engine.sceneManager().Register("Game", [this, &seen](Scene& s) {
    loads.push_back(s.name());
    seen = SceneRequests::Of(s.engine()).TakeGame();
  });
  EXPECT_TRUE(loader->LoadGame({{3, 2}, PlayMode::Edit}));
  RunFrames(20);
  EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "Game"}));
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Game");
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, (GameRequest{{3, 2}, PlayMode::Edit}));
  EXPECT_FALSE(SceneRequests::Of(engine).TakeGame().has_value()) << "taken by the builder";
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 100.0f);
  EXPECT_EQ(SceneLoaderAsync::Instance(engine), loader) << "the loader survived both scene changes";
}

TEST_F(LoaderFixture, ALevelTheTableLacksIsRefusedWhereItIsAskedFor) {
  LogCapture log;
  auto* loader = SceneLoaderAsync::Instance(engine);
  for (const LevelId missing : {LevelId{3, 9}, LevelId{1, 3}, LevelId{90, 1}}) {
    EXPECT_FALSE(loader->LoadGame({missing, PlayMode::Play})) << missing.ToString();
    EXPECT_TRUE(
        log.Contains("Game scene: level " + missing.ToString() + " is not in the level table; not loaded."));
  }
  RunFrames(20);
  EXPECT_TRUE(loads.empty()) << "no scene load, no other level in its place";
  EXPECT_FALSE(SceneRequests::Of(engine).TakeGame().has_value());
  EXPECT_FALSE(loader->IsLoadingInOrder());
}

TEST_F(LoaderFixture, ASecondLoadWhileOneIsUnderWayIsIgnored) {
  LogCapture log;
  auto* loader = SceneLoaderAsync::Instance(engine);
  EXPECT_TRUE(loader->LoadGame({{3, 1}, PlayMode::Play}));
  RunFrames(1);
  EXPECT_TRUE(loader->IsLoadingInOrder());
  // A second tap before "Loading" has replaced the menu changes neither the load nor its level.
  EXPECT_FALSE(loader->LoadGame({{4, 1}, PlayMode::Play}));
  EXPECT_TRUE(log.Contains("Scene load of level 4,1 ignored: a load is already under way."));
  loader->LoadScenesInOrder("Menu");
  EXPECT_TRUE(log.Contains("Scene load of 'Menu' ignored: a load is already under way."));
  EXPECT_EQ(SceneRequests::Of(engine).TakeGame()->level, (LevelId{3, 1}));
  RunFrames(20);
  EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "Game"}));
  EXPECT_FALSE(loader->IsLoadingInOrder());
  loader->LoadScenesInOrder("Menu");
  RunFrames(20);
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Menu") << "once done, the next load runs";
}

TEST_F(LoaderFixture, AMenuRequestLoadsTheMenuAtOnce) {
  auto* loader = SceneLoaderAsync::Instance(engine);
  loader->OpenMenu({MenuView::LevelMenu, 7});
  RunFrames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"Menu"})) << "no loading scene in between";
  const std::optional<MenuRequest> asked = SceneRequests::Of(engine).TakeMenu();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->view, MenuView::LevelMenu);
  EXPECT_EQ(asked->world, 7);
  EXPECT_FALSE(SceneRequests::Of(engine).TakeMenu().has_value());
  Engine fresh;
  EXPECT_FALSE(SceneRequests::Of(fresh).TakeMenu().has_value()) << "requests belong to their engine";
}

TEST_F(LoaderFixture, ProgressIsThePercentOfNinetyHundredths) {
  engine.sceneManager().backgroundLoadFrames = 2;  // 0.45 after one frame, 0.9 after two
  auto* loader = SceneLoaderAsync::Instance(engine);
  loader->StartCoroutine(loader->LoadScene("Game"));
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 0.0f);
  // The routine reads the progress the load reached by the end of the previous frame.
  RunFrames(2);
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 50.0f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 100.0f) << "0.9 allows activation in the same step";
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Game");
}

TEST_F(LoaderFixture, SecondLoaderIsReportedAndAfterDestructionNoneIsHandedOut) {
  LogCapture log;
  auto& a = engine.sceneManager().activeScene()->CreateGameObject("a");
  a.AddComponent<SceneLoaderAsync>();
  auto& b = engine.sceneManager().activeScene()->CreateGameObject("b");
  b.AddComponent<SceneLoaderAsync>();
  EXPECT_NE(SceneLoaderAsync::Instance(engine), nullptr);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
      "scene might fix it."));
  engine.sceneManager().LoadSceneNow("Menu");  // both die with their scene
  EXPECT_EQ(SceneLoaderAsync::Instance(engine), nullptr);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Instance 'SceneLoaderAsync' already destroyed on application quit. Won't create again - "
      "returning null."));
  Engine fresh;
  fresh.sceneManager().Register("Menu", [](Scene&) {});
  fresh.sceneManager().LoadSceneNow("Menu");
  EXPECT_NE(SceneLoaderAsync::Instance(fresh), nullptr) << "a new run starts afresh";
}
