#include <gtest/gtest.h>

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
    SceneLoaderAsync::SetParam("reset", "", true);
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
};
}  // namespace

TEST_F(LoaderFixture, GameWithEditFlagThenHashLeavesOnlyTheLevel) {
  LogCapture log;
  auto* loader = SceneLoaderAsync::Instance(engine);
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->gameObject().name, "(singleton) SceneLoaderAsync");
  loader->LoadGameByWorldLevel(3, 2, true);
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "y");
  RunFrames(20);
  EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "Game"}));
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Game");
  EXPECT_FLOAT_EQ(loader->LoadingProgress(), 100.0f);
  EXPECT_EQ(SceneLoaderAsync::Instance(engine), loader) << "the loader survived both scene changes";

  loader->LoadGameByWorldLevelHash("3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "3,2");
  EXPECT_EQ(SceneLoaderAsync::GetParam("editmode"), "");
}

TEST_F(LoaderFixture, ASecondLoadWhileOneIsUnderWayIsIgnored) {
  LogCapture log;
  auto* loader = SceneLoaderAsync::Instance(engine);
  loader->LoadGameByWorldLevelHash("3,1");
  RunFrames(1);
  EXPECT_TRUE(loader->IsLoadingInOrder());
  loader->LoadSceneByName("Menu");  // a second tap before "Loading" has replaced the menu
  EXPECT_TRUE(log.Contains("Scene load of 'Menu' ignored: a load is already under way."));
  RunFrames(20);
  EXPECT_EQ(loads, (std::vector<std::string>{"Loading", "Game"}));
  EXPECT_FALSE(loader->IsLoadingInOrder());
  loader->LoadSceneByName("Menu");
  RunFrames(20);
  EXPECT_EQ(engine.sceneManager().activeScene()->name(), "Menu") << "once done, the next load runs";
}

TEST_F(LoaderFixture, ReturnsLoadTheMenuAtOnceWithOneShowKey) {
  auto* loader = SceneLoaderAsync::Instance(engine);
  loader->ReturnToMainAndLevel(7);
  RunFrames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"Menu"})) << "no loading scene in between";
  EXPECT_EQ(SceneLoaderAsync::GetParam("showLevel"), "7");
  loader->ReturnToMainAndWorld(4);
  EXPECT_EQ(SceneLoaderAsync::GetParam("showEdit"), "");
  EXPECT_EQ(SceneLoaderAsync::GetParam("showLevel"), "");
  EXPECT_EQ(SceneLoaderAsync::GetParam("showWorld"), "4");
  loader->LoadSceneWithParams("Game", "extra", "1");
  EXPECT_EQ(SceneLoaderAsync::GetParam("showWorld"), "4") << "no reset";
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

TEST(SceneParams, MissingKeysReadEmpty) {
  SceneLoaderAsync::SetParam("level", "3,1", true);
  EXPECT_EQ(SceneLoaderAsync::GetParam("nothing"), "");
  SceneLoaderAsync::SetParam("level", "4,1", false);
  EXPECT_EQ(SceneLoaderAsync::GetParam("level"), "4,1");
}
