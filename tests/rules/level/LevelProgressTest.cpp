#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/level/PlayResult.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

struct Progress : ::testing::Test {
  TempDataFolder folder;
  FilePrefs& prefs = FilePrefs::Instance();
  LevelProgress progress;
  void SetUp() override { Clock::SetFixedNow({2025, 12, 23, 10, 0, 0}); }
  void TearDown() override { Clock::ClearFixedNow(); }

  static const LevelEntry& Level(int32_t world, int32_t level) { return *Levels::Find({world, level}); }
  // One finished play of the level as the game scene hands it over.
  void Finish(LevelId id, int32_t questions, int32_t correct, int32_t attempts, float seconds) {
    progress.Take(PlayResult::Of(*Levels::Find(id), questions, attempts, correct, seconds));
  }
};

// The keys and values every earlier version of the game wrote: both numbers after every
// play, the best stars kept, the fly best and its highscore record raised.
TEST_F(Progress, APlayRaisesTheBestsUnderTheStoresKeys) {
  Finish({3, 1}, 10, 10, 10, 10.0f);  // three stars
  EXPECT_EQ(prefs.GetInt("3,1StarsEarnedHighest", -1), 3);
  EXPECT_EQ(prefs.GetInt("3,1LevelHighScore", -1), 0) << "written for every level, as it always was";
  Finish({3, 1}, 10, 0, 0, 0.0f);  // nothing answered: -1 stars
  EXPECT_EQ(progress.BestStars({3, 1}), 3) << "only ever raised";

  Finish({2, 5}, 20, 15, 15, 100.0f);
  EXPECT_EQ(prefs.GetInt("2,5LevelHighScore", -1), 15);
  EXPECT_EQ(prefs.GetInt("2,5StarsEarnedHighest", -1), 2);
  EXPECT_EQ(
      prefs.GetString("highscoreslocal"),
      R"({"Items":[{"s":15,"p":"player","w":2,"q":"WAAR_HOOFDSTAD_PROVINCIE","d":"20251223T10:00:00Z"}]})");
  EXPECT_FALSE(prefs.HasKey("progress2,5")) << "fly plays keep no records";
  Finish({2, 5}, 20, 3, 3, 100.0f);
  EXPECT_EQ(progress.HighScore({2, 5}), 15);
  EXPECT_EQ(progress.FlyHighscores()[0].s, 15);

  // Every read goes to the store: what another writer put there shows at once.
  prefs.SetInt("3,2StarsEarnedHighest", 2);
  EXPECT_EQ(progress.BestStars({3, 2}), 2);
  EXPECT_EQ(LevelProgress().BestStars({3, 1}), 3);
}

TEST_F(Progress, FirstAndSecondPlayBuildTheRecordList) {
  EXPECT_TRUE(progress.Records({3, 1}).empty());
  Finish({3, 1}, 10, 10, 12, 25.0f);
  auto stored = progress.Records({3, 1});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].n, 1);
  EXPECT_TRUE(stored[0].m);
  EXPECT_EQ(prefs.GetString("progress3,1"),
            R"({"Items":[{"n":1,"d":"20251223T10:00:00Z","s":28,"l":10,"a":12,"c":10,"t":25.0,"m":true}]})");

  Finish({3, 1}, 10, 10, 10, 25.0f);  // a better play
  stored = progress.Records({3, 1});
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].s, 30);
  EXPECT_EQ(stored[0].n, 2);
  EXPECT_TRUE(stored[0].m);
  EXPECT_FALSE(stored[1].m) << "only the latest play is marked";

  Finish({3, 1}, 10, 9, 10, 25.0f);  // worse: numbered from the last record in stored order
  stored = progress.Records({3, 1});
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].s, 26);
  EXPECT_EQ(stored[2].n, 2);
  EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [](const ProgressStatItem& i) { return i.m; }), 1);
  EXPECT_TRUE(progress.Records({3, 2}).empty()) << "each level its own list";
}

TEST_F(Progress, SamePlayOnTheSameDayIsKeptOnce) {
  Finish({3, 1}, 10, 10, 12, 25.0f);  // score 28
  Clock::SetFixedNow({2025, 12, 23, 18, 0, 0});
  Finish({3, 1}, 10, 10, 12, 26.0f);  // again 28, the same day: a duplicate once stored
  ASSERT_EQ(progress.Records({3, 1}).size(), 2u) << "the new record itself is not compared";
  Clock::SetFixedNow({2025, 12, 24, 9, 0, 0});
  Finish({3, 1}, 10, 10, 10, 20.0f);
  const auto stored = progress.Records({3, 1});
  ASSERT_EQ(stored.size(), 2u) << "the duplicate is dropped at the next play";
  EXPECT_EQ(stored[0].s, 30);
  EXPECT_EQ(stored[1].d, "20251223T10:00:00Z") << "of two duplicates the earlier in stored order survives";
  Clock::SetFixedNow({2025, 12, 25, 9, 0, 0});
  Finish({3, 1}, 10, 10, 10, 20.0f);  // the same score on another day is another play
  EXPECT_EQ(progress.Records({3, 1}).size(), 3u);
}

TEST_F(Progress, UnreadableRecordsReadAsEmptyAndAreKeptAside) {
  for (const char* text : {"-", "{}", "[]", "", R"({"Items":5})", R"({"Items":[1,2]})"}) {
    prefs.SetString("progress3,1", text);
    EXPECT_TRUE(progress.Records({3, 1}).empty()) << text;
  }
  LogCapture log;
  prefs.SetString("progress3,1", "{\"Items\":[{\"n\":1,");
  EXPECT_TRUE(progress.Records({3, 1}).empty());
  // Kept before a play writes the list back (the third copy after the two above).
  EXPECT_EQ(prefs.GetString("progress3,1.unreadable.2"), "{\"Items\":[{\"n\":1,");
  EXPECT_EQ(log.Lines().size(), 1u);
  Finish({3, 1}, 10, 5, 10, 20.0f);
  ASSERT_EQ(progress.Records({3, 1}).size(), 1u);
  EXPECT_EQ(progress.Records({3, 1})[0].n, 1);

  prefs.SetString(
      "progress3,1",
      R"({"Items":[{"n":2147483647,"d":"20251223T10:00:00Z","s":30,"l":10,"a":10,"c":10,"t":20.0,"m":true}]})");
  const auto merged =
      LevelProgress::WithRecord(progress.Records({3, 1}), ProgressStatItem(0, 10, 10, 5, 20.0f));
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[1].n, 2147483647) << "the numbering survives the largest stored number";
}

TEST_F(Progress, AFlyLevelOpensOnceTheWorldHoldsAsManyStarsAsItHasLevels) {
  struct Case {
    std::vector<int32_t> stars;
    int32_t collected, needed;
  };
  // Five levels in world 9; the fly level's own stars count like any other.
  for (const Case& c :
       {Case{{}, 0, 5}, Case{{3, 1}, 4, 1}, Case{{3, 1, 0, 0, 1}, 5, 0}, Case{{3, 3, 3, 3}, 12, 0}}) {
    for (int32_t level = 1; level <= 5; ++level) {
      const size_t i = static_cast<size_t>(level - 1);
      prefs.SetInt("9," + std::to_string(level) + "StarsEarnedHighest", i < c.stars.size() ? c.stars[i] : 0);
    }
    EXPECT_EQ(progress.StarsOfWorld(9), c.collected);
    EXPECT_EQ(progress.StarsNeededToUnlock(9), c.needed);
    EXPECT_EQ(progress.IsLocked(Level(9, 5)), c.needed > 0);
    EXPECT_FALSE(progress.IsLocked(Level(9, 1))) << "only fly levels lock";
  }
  EXPECT_EQ(progress.StarsOfWorld(90), 0) << "the placeholder world has no levels";
  EXPECT_EQ(progress.StarsNeededToUnlock(90), 0);
  prefs.SetInt("1,1StarsEarnedHighest", 1);
  prefs.SetInt("2,1StarsEarnedHighest", 3);
  EXPECT_EQ(progress.StarsOfWorld(1), 1) << "worlds 1 and 2 count their own levels only";
  EXPECT_EQ(progress.StarsNeededToUnlock(1), 1);
}

TEST_F(Progress, TheLevelChosenLastIsStoredAndFlushed) {
  EXPECT_FALSE(progress.LastChosen().has_value()) << "nothing stored";
  progress.SetLastChosen({9, 2});
  EXPECT_EQ(FilePrefs(folder.File("prefs.txt")).GetString("lastlevelplayed"), "9,2") << "on disk at once";
  EXPECT_EQ(progress.LastChosen(), (LevelId{9, 2}));
  for (const char* text : {"12", "", ",3", "x,1", "9x,1"}) {
    prefs.SetString("lastlevelplayed", text);
    EXPECT_FALSE(progress.LastChosen().has_value()) << text;
  }
}

TEST_F(Progress, HighscoresAreRaisedNotLoweredAndKeepTheirOrder) {
  std::vector<HighscoreItem> list;
  EXPECT_FALSE(LevelProgress::RaiseHighscore(list, 3, QuestionName::WAAR_FRIESLAND, 12)) << "a new record";
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].s, 12);
  EXPECT_EQ(list[0].p, "player");
  EXPECT_EQ(list[0].w, 3);
  EXPECT_EQ(list[0].q, "WAAR_FRIESLAND");
  EXPECT_EQ(list[0].d, "20251223T10:00:00Z");

  Clock::SetFixedNow({2025, 12, 24, 9, 30, 0});
  EXPECT_TRUE(LevelProgress::RaiseHighscore(list, 3, QuestionName::WAAR_FRIESLAND, 9))
      << "known, not improved";
  EXPECT_TRUE(LevelProgress::RaiseHighscore(list, 3, QuestionName::WAAR_FRIESLAND, 12)) << "equal is no gain";
  EXPECT_EQ(list[0].d, "20251223T10:00:00Z");
  EXPECT_TRUE(LevelProgress::RaiseHighscore(list, 7, QuestionName::WAAR_FRIESLAND, 20));
  EXPECT_EQ(list[0].s, 20);
  EXPECT_EQ(list[0].w, 3) << "the world of the first report stays";
  EXPECT_EQ(list[0].d, "20251224T09:30:00Z");
  LevelProgress::RaiseHighscore(list, 2, QuestionName::WAAR_HOOFDSTAD_PROVINCIE, 30);
  LevelProgress::RaiseHighscore(list, 4, QuestionName::WAAR_GRONINGEN, 5);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].q, "WAAR_HOOFDSTAD_PROVINCIE") << "never sorted: order of first report";
  EXPECT_EQ(list[2].q, "WAAR_GRONINGEN");
}

TEST_F(Progress, TheHighscoreListIsWrittenWhenAFlightEndsAndItsTextLogged) {
  LogCapture log;
  Finish({3, 5}, 20, 12, 12, 60.0f);
  const std::string expected =
      R"({"Items":[{"s":12,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":"20251223T10:00:00Z"}]})";
  EXPECT_EQ(prefs.GetString("highscoreslocal"), expected);
  EXPECT_TRUE(log.Contains(expected));
  // The level's best raises the record even when the list lacked it.
  prefs.DeleteKey("highscoreslocal");
  Finish({3, 5}, 20, 2, 2, 60.0f);
  ASSERT_EQ(progress.FlyHighscores().size(), 1u);
  EXPECT_EQ(progress.FlyHighscores()[0].s, 12);
}

TEST_F(Progress, AHighscoreListThatDoesNotReadWholeIsKeptBeforeAFlightWritesIt) {
  for (const char* text : {"-", "x", "{", "not json", R"({"Items":null})"}) {
    prefs.SetString("highscoreslocal", text);
    EXPECT_TRUE(progress.FlyHighscores().empty()) << text;
  }
  struct Case {
    const char* text;
    size_t read;
  } cases[] = {
      {R"({"Items":[{"s":14,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":"2025)", 0},
      {"not json", 0},
      {R"({"Items":[{"s":"veertien","q":"WAAR_FRIESLAND"},{"s":5,"q":"WAAR_GRONINGEN"}]})", 2},
      {R"({"Items":[7,{"s":5,"q":"WAAR_GRONINGEN"}]})", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TempDataFolder fresh;
    prefs.SetString("highscoreslocal", c.text);
    LogCapture log;
    EXPECT_EQ(progress.FlyHighscores().size(), c.read);
    EXPECT_EQ(progress.FlyHighscores().size(), c.read) << "read again: the same text, no second copy";
    Finish({2, 5}, 20, 3, 3, 60.0f);
    EXPECT_EQ(prefs.GetString("highscoreslocal.unreadable"), c.text);
    EXPECT_FALSE(prefs.HasKey("highscoreslocal.unreadable.1"));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const LogCapture::Line& l) {
                              return l.text.find("does not read whole") != std::string::npos;
                            }),
              1);
  }
  TempDataFolder fresh;
  prefs.SetString("highscoreslocal", R"({"Items":[{"s":4,"p":"player","w":3,"q":"WAAR_FRIESLAND","d":""}]})");
  EXPECT_EQ(progress.FlyHighscores().size(), 1u);
  EXPECT_FALSE(prefs.HasKey("highscoreslocal.unreadable")) << "a good list makes no copy";
}

}  // namespace
