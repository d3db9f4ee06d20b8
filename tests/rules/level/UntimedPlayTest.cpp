#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/FilePrefs.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelPlay.h"
#include "rules/level/PlaySettings.h"
#include "support/TempDataFolder.h"

namespace {

LevelEntry PointAtLevel() {
  return {{3, 1}, "plaatsen", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3};
}

// A play of `level` with these counts and an hour of answer time: far beyond what three stars
// allow when timed.
PlayResult SlowPlay(const LevelEntry& level, int32_t correct, int32_t attempts) {
  LevelPlay play(level);
  play.Start();
  for (int32_t i = 0; i < correct; ++i) play.CountRight();
  for (int32_t i = correct; i < attempts; ++i) play.CountWrong();
  play.AddAnswerTime(3600.0f);
  return play.Finish(10);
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
    const PlayResult result = SlowPlay(PointAtLevel(), c.correct, c.attempts);
    ASSERT_TRUE(result.untimed);
    EXPECT_EQ(result.Stars(), c.stars);
    if (c.stars >= 0) {
      EXPECT_EQ(result.TimeLine(), "Zonder tijd gespeeld");
    }
  }
}

TEST(UntimedPlay, ReadAtEachStartAndNeverForFlyLevels) {
  TempDataFolder data;
  LevelPlay play(PointAtLevel());
  play.Start();
  EXPECT_FALSE(play.untimed()) << "absent: the clock counts, as in older stores";
  EXPECT_EQ(SlowPlay(PointAtLevel(), 10, 10).Stars(), 2);

  FilePrefs::Instance().SetBool(PlaySettings::kUntimedKey, true);
  EXPECT_FALSE(play.untimed()) << "a running play keeps what it started with";
  play.Start();
  EXPECT_TRUE(play.untimed()) << "the next start reads the setting anew";

  LevelPlay fly({{3, 5}, "rondvlucht II", 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 11});
  fly.Start();
  EXPECT_FALSE(fly.untimed()) << "fly levels keep their clock";
  EXPECT_FALSE(fly.Finish(10).untimed);
}

}  // namespace
