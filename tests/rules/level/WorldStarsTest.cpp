#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/FilePrefs.h"
#include "rules/level/LastLevelPlayed.h"
#include "rules/level/LevelDef.h"
#include "rules/level/Levels.h"
#include "rules/level/WorldStars.h"
#include "support/TempDataFolder.h"

namespace {

// Sets the best stars of a world's levels in the shared table and puts them back afterwards.
struct WorldStarsTest : ::testing::Test {
  std::vector<std::pair<LevelDef*, int32_t>> saved;
  void Give(int32_t world, std::vector<int32_t> stars) {
    std::vector<LevelDef*> levels = Levels::GetLevelsOfWorld(world);
    for (size_t i = 0; i < levels.size(); ++i) {
      saved.emplace_back(levels[i], levels[i]->starsEarnedHighest);
      levels[i]->starsEarnedHighest = i < stars.size() ? stars[i] : 0;
    }
  }
  void TearDown() override {
    for (auto& [level, stars] : saved) level->starsEarnedHighest = stars;
  }
};

TEST_F(WorldStarsTest, AFlyLevelOpensOnceTheWorldHoldsAsManyStarsAsItHasLevels) {
  LevelDef& fly = *Levels::GetLevelDef(5, 9);
  LevelDef& pointAt = *Levels::GetLevelDef(1, 9);
  struct Case {
    std::vector<int32_t> stars;
    int32_t collected, needed;
  };
  // Five levels in world 9; the fly level's own stars count like any other.
  for (const Case& c :
       {Case{{}, 0, 5}, Case{{3, 1}, 4, 1}, Case{{3, 1, 0, 0, 1}, 5, 0}, Case{{3, 3, 3, 3}, 12, 0}}) {
    Give(9, c.stars);
    EXPECT_EQ(WorldStars::StarCollected(9), c.collected);
    EXPECT_EQ(WorldStars::StarsNeededToUnlock(9), c.needed);
    EXPECT_EQ(WorldStars::IsLocked(fly), c.needed > 0);
    EXPECT_FALSE(WorldStars::IsLocked(pointAt)) << "only fly levels lock";
  }
  EXPECT_EQ(WorldStars::StarCollected(90), 0) << "the placeholder world has no levels";
  EXPECT_EQ(WorldStars::StarsNeededToUnlock(90), 0);
}

TEST_F(WorldStarsTest, WorldOneAndTwoCountTheirOwnLevelsOnly) {
  Give(2, {3, 3, 3});
  Give(1, {1});
  EXPECT_EQ(WorldStars::StarCollected(1), 1);
  EXPECT_EQ(WorldStars::StarsNeededToUnlock(1), 1);
  EXPECT_EQ(WorldStars::StarsNeededToUnlock(2), 0);
  EXPECT_FALSE(WorldStars::IsLocked(*Levels::GetLevelDef(5, 2)));
}

TEST(LastLevelPlayedTest, StoredAndFlushedAndItsWorldRead) {
  TempDataFolder data;
  EXPECT_EQ(LastLevelPlayed::Read("1,1"), "1,1") << "nothing stored";
  LastLevelPlayed::Store("9,2");
  EXPECT_EQ(FilePrefs(data.File("prefs.txt")).GetString("lastlevelplayed"), "9,2") << "on disk at once";
  EXPECT_EQ(LastLevelPlayed::Read(), "9,2");
  struct Case {
    const char* hash;
    std::optional<int32_t> world;
  };
  for (const Case& c : {Case{"9,2", 9}, Case{"15,5", 15}, Case{"12", std::nullopt}, Case{"", std::nullopt},
                        Case{",3", std::nullopt}, Case{"x,1", std::nullopt}, Case{"9x,1", std::nullopt}}) {
    EXPECT_EQ(LastLevelPlayed::WorldOf(c.hash), c.world) << c.hash;
  }
}

}  // namespace
