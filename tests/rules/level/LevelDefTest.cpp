#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/level/LevelDef.h"
#include "rules/level/Levels.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

// A point-at level of 3 seconds per question and a fly level, outside the shared table.
LevelDef PointAtLevel() {
  return LevelDef(1, 3, "plaatsen", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 0, 3);
}
LevelDef FlyLevel() {
  return LevelDef(5, 3, "rondvlucht II", 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 0, 11);
}

struct PlayCase {
  const char* what;
  int32_t questions, correct, attempts;
  float seconds;
  int32_t stars;
  const char* title;
  const char* message;
  const char* time;
};

TEST(LevelDefResult, StarsAndTextsOfPointAtPlays) {
  const PlayCase cases[] = {
      {"nothing answered", 10, 0, 0, 0.0f, -1, "UITSTEKEND", "ingesteld", "-"},
      {"one attempt", 10, 1, 1, 2.0f, 0, "NOG EEN KEER", "1 in één keer goed", "Tijd: 00:02"},
      {"two attempts", 10, 1, 2, 2.0f, 0, "NOG EEN KEER", "1 goed in 2 pogingen", "Tijd: 00:02"},
      {"one wrong attempt", 10, 0, 1, 2.0f, 0, "NOG EEN KEER", "0 goed in 1 poging", "Tijd: 00:02"},
      {"7 attempts all right in time", 10, 7, 7, 10.0f, 0, "NOG EEN KEER", "7 in één keer goed",
       "Tijd: 00:10"},
      {"8 attempts all right in time", 10, 8, 8, 10.0f, 3, "UITSTEKEND", "8 in één keer goed", "Tijd: 00:10"},
      {"3 errors exactly in time", 10, 7, 10, 30.0f, 2, "GOED GEDAAN!", "7 goed in 10 pogingen",
       "Tijd: 00:30"},
      {"3 errors too slow", 10, 7, 10, 30.5f, 1, "ALLES BEANTWOORD", "7 goed in 10 pogingen", "Tijd: 00:30"},
      {"4 errors in time", 10, 6, 10, 20.0f, 1, "ALLES BEANTWOORD", "6 goed in 10 pogingen", "Tijd: 00:20"},
      {"4 errors too slow", 10, 6, 10, 31.0f, 0, "NOG EEN KEER", "6 goed in 10 pogingen", "Tijd: 00:31"},
      {"all right too slow", 10, 10, 10, 65.9f, 2, "GOED GEDAAN!", "10 in één keer goed", "Tijd: 01:05"},
      {"9 of 9", 9, 9, 9, 600.0f, 2, "GOED GEDAAN!", "9 in één keer goed", "Tijd: 10:00"},
      {"9 of 12", 9, 9, 12, 1799.5f, 1, "ALLES BEANTWOORD", "9 goed in 12 pogingen", "Tijd: 29:59"},
      {"half an hour", 9, 9, 12, 1800.0f, 1, "ALLES BEANTWOORD", "9 goed in 12 pogingen", "tijd:   Zzzzz"},
      {"not a number of seconds", 9, 9, 12, std::numeric_limits<float>::quiet_NaN(), 1, "ALLES BEANTWOORD",
       "9 goed in 12 pogingen", "tijd:   Zzzzz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelDef level = PointAtLevel();
    level.RegisterResult(c.questions, c.correct, c.attempts, c.seconds);
    EXPECT_EQ(level.ComputedStars(), c.stars);
    EXPECT_EQ(level.starsEarnedHighest, 0) << "_starsEarned changes nothing";
    EXPECT_EQ(level.GetResultTitle(), c.title);
    EXPECT_EQ(level.GetResultMessage(), c.message);
    EXPECT_EQ(level.GetResultTime(), c.time);
    EXPECT_EQ(level.starsEarnedHighest, std::max(c.stars, 0));
  }
}

struct FlyCase {
  int32_t questions, reached;
  int32_t stars;
};

TEST(LevelDefResult, StarsAndTextsOfFlyPlays) {
  const FlyCase cases[] = {
      {20, 2, 0}, {20, 6, 0},  {20, 7, 1},  {20, 14, 1}, {20, 15, 2},
      {5, 39, 2}, {20, 40, 3}, {60, 55, 3}, {4, 20, 1},  {4, 40, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reached) + " places of " + std::to_string(c.questions));
    LevelDef level = FlyLevel();
    // Attempts equal the places reached; the time is far above the expected one and does not count.
    level.RegisterResult(c.questions, c.reached, c.reached, 5000.0f);
    EXPECT_EQ(level.EarnStars(), c.stars);
    // A flight ends when the time is up: one star never reads as "everything answered".
    const char* titles[] = {"NOG EEN KEER", "DE TIJD IS OM", "GOED GEDAAN!", "UITSTEKEND"};
    EXPECT_EQ(level.GetResultTitle(), titles[c.stars]);
    EXPECT_EQ(level.GetResultMessage(), std::to_string(c.reached) + " plaatsen bezocht");
    EXPECT_EQ(level.GetResultTime(), "");
  }
  const std::pair<int32_t, const char*> counted[] = {
      {12, "12 plaatsen bezocht"}, {1, "1 plaats bezocht"}, {0, "0 plaatsen bezocht"}};
  for (const auto& [reached, text] : counted) {
    LevelDef level = FlyLevel();
    level.RegisterResult(20, reached, reached, 100.0f);
    EXPECT_EQ(level.GetResultFlyTo(), text);
  }
}

// A flight that reached nothing is no level without questions; one place is one "plaats".
TEST(LevelDefResult, FlightsOfNoneOrOnePlace) {
  struct Case {
    int32_t reached, attempts;
    const char* title;
    const char* message;
  };
  for (const Case& c :
       {Case{0, 0, "NOG EEN KEER", "0 plaatsen bezocht"}, Case{0, 4, "NOG EEN KEER", "0 plaatsen bezocht"},
        Case{1, 1, "NOG EEN KEER", "1 plaats bezocht"}, Case{2, 2, "NOG EEN KEER", "2 plaatsen bezocht"}}) {
    SCOPED_TRACE(std::to_string(c.reached) + " of " + std::to_string(c.attempts));
    LevelDef level = FlyLevel();
    level.RegisterResult(12, c.reached, c.attempts, 20.0f);
    EXPECT_EQ(level.GetResultTitle(), c.title);
    EXPECT_EQ(level.GetResultMessage(), c.message);
  }
  LevelDef none = PointAtLevel();
  none.RegisterResult(0, 0, 0, 0.0f);
  EXPECT_EQ(none.GetResultTitle(), "UITSTEKEND") << "the title of a level without questions stays";
}

TEST(LevelDefResult, HighestStarsOnlyRise) {
  LevelDef level = PointAtLevel();
  level.RegisterResult(10, 10, 10, 10.0f);
  EXPECT_EQ(level.EarnStars(), 3);
  level.RegisterResult(10, 0, 0, 0.0f);
  EXPECT_EQ(level.EarnStars(), -1) << "the computed value, not the highest";
  EXPECT_EQ(level.starsEarnedHighest, 3);
  EXPECT_EQ(LevelDef::kMaxMistakesForTwoStars, 3);
}

TEST(LevelDef, ConstructorTakesTheTableValues) {
  const LevelDef level(4, 12, "plaatsen II", 2, QuestionName::WAAR_ZEELAND, QuestionType::MEERKEUZE, 7.5f, 3);
  EXPECT_EQ(level.levelIndex, 4);
  EXPECT_EQ(level.worldIndex, 12);
  EXPECT_EQ(level.label, "plaatsen II");
  EXPECT_EQ(level.levelDifficulty, 2);
  EXPECT_EQ(level.questionCode, QuestionName::WAAR_ZEELAND);
  EXPECT_EQ(level.questionType, QuestionType::MEERKEUZE);
  EXPECT_EQ(level.expectedTimeToComplete, 3.0f) << "the obsolete float is ignored";
}

TEST(LevelDef, HashAndStoredKeys) {
  const LevelDef* level = Levels::GetLevelDef(3, 12);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Hash(), "12,3");
  EXPECT_EQ(level->StarsKey(), "12,3StarsEarnedHighest");
  EXPECT_EQ(level->HighScoreKey(), "12,3LevelHighScore");
  EXPECT_EQ(level->ProgressKey(), "progress12,3");
  EXPECT_EQ(Levels::GetLevelDef(1, 3)->Hash(), "3,1");
  EXPECT_EQ(Levels::GetLevelDef(5, 12)->Hash(), "12,5");
}

TEST(LevelDef, StartPlayZeroesOnlyTheRunningCount) {
  LevelDef level = FlyLevel();
  level.levelScore = 25;
  level.levelHighScore = 25;
  level.starsEarnedHighest = 2;
  level.RegisterResult(20, 25, 25, 11.0f);
  level.StartPlay();
  EXPECT_EQ(level.levelScore, 0);
  EXPECT_EQ(level.levelHighScore, 25);
  EXPECT_EQ(level.starsEarnedHighest, 2);
  EXPECT_EQ(level.answersCorrect, 25) << "the latest play stays until the next one registers";

  level.Reset();
  EXPECT_EQ(level.levelHighScore, 0);
  EXPECT_EQ(level.starsEarnedHighest, 0);
  EXPECT_EQ(level.answersCorrect, 0);
  EXPECT_EQ(level.answerTimed, 0.0f);
}

struct StoreFixture : ::testing::Test {
  TempDataFolder folder;
  FilePrefs& prefs = FilePrefs::Instance();
  void TearDown() override { Clock::ClearFixedNow(); }
};

TEST_F(StoreFixture, BestsRoundTripThroughTheStore) {
  LevelDef level = PointAtLevel();
  level.SyncFromPrefs();
  EXPECT_EQ(level.starsEarnedHighest, 0);
  EXPECT_EQ(level.levelHighScore, 0);
  level.starsEarnedHighest = 2;
  level.levelHighScore = 17;
  level.SyncToPrefs();
  EXPECT_EQ(prefs.GetInt("3,1StarsEarnedHighest", -1), 2);
  EXPECT_EQ(prefs.GetInt("3,1LevelHighScore", -1), 17);
  LevelDef again = PointAtLevel();
  again.SyncFromPrefs();
  EXPECT_EQ(again.starsEarnedHighest, 2);
  EXPECT_EQ(again.levelHighScore, 17);
}

// One finished play as the level controller stores it.
void FinishPlay(LevelDef& level, int32_t questions, int32_t correct, int32_t attempts, float seconds) {
  level.RegisterResult(questions, correct, attempts, seconds);
  level.SetProgressStats(level.AddAndUpdateProgressStats(level.GetProgressStat()));
}

TEST_F(StoreFixture, FirstAndSecondPlayBuildTheProgressList) {
  Clock::SetFixedNow({2025, 12, 23, 10, 0, 0});
  LevelDef level = PointAtLevel();
  EXPECT_TRUE(level.GetProgressStats().empty());

  FinishPlay(level, 10, 10, 12, 25.0f);
  auto stored = level.GetProgressStats();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].n, 1);
  EXPECT_TRUE(stored[0].m);
  EXPECT_EQ(stored[0].s, 28);
  EXPECT_EQ(stored[0].d, "20251223T10:00:00Z");
  EXPECT_EQ(prefs.GetString("progress3,1"),
            R"({"Items":[{"n":1,"d":"20251223T10:00:00Z","s":28,"l":10,"a":12,"c":10,"t":25.0,"m":true}]})");

  FinishPlay(level, 10, 10, 10, 25.0f);  // a better play
  stored = level.GetProgressStats();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].s, 30);
  EXPECT_EQ(stored[0].n, 2);
  EXPECT_TRUE(stored[0].m);
  EXPECT_EQ(stored[1].s, 28);
  EXPECT_FALSE(stored[1].m) << "only the latest play is marked";

  FinishPlay(level, 10, 9, 10, 25.0f);  // worse: numbered from the last record in stored order
  stored = level.GetProgressStats();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].s, 26);
  EXPECT_EQ(stored[2].n, 2);
  EXPECT_TRUE(stored[2].m);
  int marks = 0;
  for (const auto& item : stored) marks += item.m ? 1 : 0;
  EXPECT_EQ(marks, 1);
}

TEST_F(StoreFixture, SamePlayOnTheSameDayIsKeptOnce) {
  LevelDef level = PointAtLevel();
  Clock::SetFixedNow({2025, 12, 23, 10, 0, 0});
  FinishPlay(level, 10, 10, 12, 25.0f);  // score 28
  Clock::SetFixedNow({2025, 12, 23, 18, 0, 0});
  FinishPlay(level, 10, 10, 12, 26.0f);  // again 28, the same day: a duplicate once stored
  auto stored = level.GetProgressStats();
  ASSERT_EQ(stored.size(), 2u) << "the new record itself is not compared";

  Clock::SetFixedNow({2025, 12, 24, 9, 0, 0});
  FinishPlay(level, 10, 10, 10, 20.0f);
  stored = level.GetProgressStats();
  ASSERT_EQ(stored.size(), 2u) << "the duplicate is dropped at the next load";
  EXPECT_EQ(stored[0].s, 30);
  EXPECT_EQ(stored[1].d, "20251223T10:00:00Z") << "of two duplicates the earlier in stored order survives";

  // The same score on another day is another play.
  Clock::SetFixedNow({2025, 12, 25, 9, 0, 0});
  FinishPlay(level, 10, 10, 10, 20.0f);
  EXPECT_EQ(level.GetProgressStats().size(), 3u);
}

TEST_F(StoreFixture, CleanedListDropsMarksAndDuplicatesInStoredOrder) {
  prefs.SetString(
      "progress3,1",
      R"({"Items":[{"n":3,"d":"20251223T10:00:00Z","s":30,"l":10,"a":10,"c":10,"t":20.0,"m":true},)"
      R"({"n":1,"d":"20251223T11:00:00Z","s":30,"l":10,"a":11,"c":10,"t":21.0,"m":false},)"
      R"({"n":2,"d":"20251222T11:00:00Z","s":25,"l":10,"a":10,"c":10,"t":60.0,"m":false}]})");
  const LevelDef level = PointAtLevel();
  const auto cleaned = level.GetSortedAndCleanedProgressStats();
  ASSERT_EQ(cleaned.size(), 2u);
  EXPECT_EQ(cleaned[0].n, 3);
  EXPECT_FALSE(cleaned[0].m);
  EXPECT_EQ(cleaned[1].n, 2);
  EXPECT_TRUE(LevelDef::ProgressStatsContainsItem(level.GetProgressStats()[1], cleaned));
}

TEST_F(StoreFixture, ShortOrUnreadableProgressTextReadsAsEmpty) {
  const LevelDef level = PointAtLevel();
  for (const char* text : {"-", "{}", "[]", "", R"({"Items":5})", R"({"Items":[1,2]})"}) {
    prefs.SetString("progress3,1", text);
    EXPECT_TRUE(level.GetProgressStats().empty()) << text;
  }
  LogCapture log;
  prefs.SetString("progress3,1", "{\"Items\":[{\"n\":1,");
  EXPECT_TRUE(level.GetProgressStats().empty());
  // Kept before the merge below rewrites the list (the third copy after the two above).
  EXPECT_EQ(prefs.GetString("progress3,1.unreadable.2"), "{\"Items\":[{\"n\":1,");
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("progress3,1"), std::string::npos);
  const auto merged = level.AddAndUpdateProgressStats(level.GetProgressStat());
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].n, 1);
}

TEST_F(StoreFixture, NumberingSurvivesTheLargestStoredNumber) {
  prefs.SetString(
      "progress3,1",
      R"({"Items":[{"n":2147483647,"d":"20251223T10:00:00Z","s":30,"l":10,"a":10,"c":10,"t":20.0,"m":true}]})");
  LevelDef level = PointAtLevel();
  level.RegisterResult(10, 5, 10, 20.0f);
  const auto merged = level.AddAndUpdateProgressStats(level.GetProgressStat());
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[1].n, 2147483647);
}

}  // namespace
