#include <gtest/gtest.h>

#include "components/level/HighscoreManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/prefs/FilePrefs.h"
#include "support/TempDataFolder.h"

namespace {

struct HighscoreFixture : ::testing::Test {
  void SetUp() override { Clock::SetFixedNow({2025, 12, 23, 10, 0, 0}); }
  void TearDown() override { Clock::ClearFixedNow(); }
  TempDataFolder folder;
  FilePrefs& prefs = FilePrefs::Instance();
};

TEST_F(HighscoreFixture, ManagerLoadsWhenEnabledAndStoresWhenDisabled) {
  prefs.SetString("highscoreslocal", R"({"Items":[{"s":4,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":""}]})");
  Engine engine;
  engine.sceneManager().Register("Game", [](Scene&) {});
  engine.sceneManager().LoadSceneNow("Game");
  auto& object = engine.sceneManager().activeScene()->CreateGameObject("HighscoreManager");
  auto& manager = object.AddComponent<HighscoreManager>();
  ASSERT_EQ(manager.GetHighscores().size(), 1u);
  EXPECT_EQ(manager.GetHighscores()[0].s, 4);

  EXPECT_TRUE(manager.AddOrUpdateHighscore(3, QuestionName::WAAR_FRIESLAND, 9));
  EXPECT_NE(prefs.GetString("highscoreslocal").find("\"s\":4"), std::string::npos) << "nothing stored yet";
  object.SetActive(false);
  EXPECT_NE(prefs.GetString("highscoreslocal").find("\"s\":9"), std::string::npos);

  prefs.SetString("highscoreslocal", "-");
  object.SetActive(true);
  EXPECT_EQ(manager.GetHighscores()[0].s, 9) << "a loaded list is not reloaded";
}

}  // namespace
