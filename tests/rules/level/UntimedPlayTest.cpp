#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "rules/level/LevelDef.h"
#include "rules/level/PlaySettings.h"
#include "support/TempDataFolder.h"

namespace {

LevelDef PointAtLevel() {
  return LevelDef(1, 3, "plaatsen", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 0, 3);
}

// Without a clock the stars count the mistakes alone: a slow play earns what a quick one does.
TEST(UntimedPlay, StarsByMistakesAlone) {
  TempDataFolder data;
  FilePrefs::Instance().SetBool(PlaySettings::kUntimedKey, true);
  struct Case {
    int32_t correct, attempts;
    int32_t stars;
  } const cases[] = {{10, 10, 3}, {10, 11, 2}, {10, 12, 2}, {10, 13, 1}, {7, 17, 1}, {7, 7, 0}, {0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.attempts));
    LevelDef level = PointAtLevel();
    level.StartPlay();
    ASSERT_TRUE(level.untimed);
    // An hour: far beyond the time three stars allow when timed.
    level.RegisterResult(10, c.correct, c.attempts, 3600.0f);
    EXPECT_EQ(level.ComputedStars(), c.stars);
    if (c.stars >= 0) {
      EXPECT_EQ(level.GetResultTime(), "Zonder tijd gespeeld");
    }
  }
}

TEST(UntimedPlay, OffUnlessAskedForAndNeverForFlyLevels) {
  TempDataFolder data;
  LevelDef timed = PointAtLevel();
  timed.StartPlay();
  EXPECT_FALSE(timed.untimed) << "absent: the clock counts, as in older stores";
  timed.RegisterResult(10, 10, 10, 3600.0f);
  EXPECT_EQ(timed.ComputedStars(), 2);

  FilePrefs::Instance().SetBool(PlaySettings::kUntimedKey, true);
  LevelDef fly(5, 3, "rondvlucht II", 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 0, 11);
  fly.StartPlay();
  EXPECT_FALSE(fly.untimed) << "fly levels keep their clock";
}

}  // namespace
