#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "rules/map/MapAsset.h"
#include "scenes/GamePlayFixture.h"
#include "scenes/MenuScene.h"

namespace {

// A map that cannot be had at first (a download that failed, a file that is missing), then
// can: the level says why it cannot start and tries again on a tap.
struct MissingMapTest : GamePlay {
  int asked = 0;
  bool available = false;

  void OpenWithoutMap(LevelId id, bool edit) {
    GameScenes::RegisterAll(engine->sceneManager(), [this] {
      ++asked;
      return available ? MapAsset::Load(AssetPath()) : MapAsset();
    });
    Ask(GameRequest{id, edit ? PlayMode::Edit : PlayMode::Play});
    engine->sceneManager().LoadSceneNow(GameScene::kName);
    Step(3);
    level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  }
};

TEST_F(MissingMapTest, TheLevelSaysTheMapIsMissingAndTriesAgain) {
  for (const bool edit : {false, true}) {
    SCOPED_TRACE(edit ? "edit mode" : "play");
    OpenWithoutMap({3, 1}, edit);
    EXPECT_FALSE(Object("UIStartPlay").activeSelf());
    ASSERT_TRUE(Object("UIOepsNoQuestions").activeSelf());
    EXPECT_EQ(TextOf("OepsMessage").text,
              "De kaart kon niet worden geladen, dus dit level kan niet beginnen.");
  }
  const int before = asked;
  available = true;
  TapUI(Object("OepsRetryButton"));
  Step(30);
  EXPECT_EQ(asked, before + 1) << "the map is asked for again";
  ASSERT_EQ(activeName(), GameScene::kName);
  level = Find(GameScene::kGameLevel)->GetComponent<GameLevel>();
  EXPECT_FALSE(level->mapMissing);
  Wait(2.2f);
  EXPECT_TRUE(Object("UIStartPlay").activeSelf());
  EXPECT_FALSE(Object("UIOepsNoQuestions").activeSelf());

  // Read once it is there: the next play uses the same.
  Ask(GameRequest{{3, 1}, PlayMode::Play});
  engine->sceneManager().LoadSceneNow(GameScene::kName);
  Step();
  EXPECT_EQ(asked, before + 1);
}

TEST_F(MissingMapTest, BackLeavesForTheLevelMenu) {
  OpenWithoutMap({3, 1}, false);
  TapUI(Object("OepsBackButton"));
  Step(30);
  EXPECT_EQ(activeName(), MenuScene::kName);
}

}  // namespace
