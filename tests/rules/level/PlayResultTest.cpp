#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "rules/level/LevelEntry.h"
#include "rules/level/LevelPlay.h"
#include "rules/level/PlayResult.h"

namespace {

// A point-at level of 3 seconds per question and a fly level, as the table has them.
LevelEntry PointAtLevel() {
  return {{3, 1}, "plaatsen", 1, QuestionName::WAAR_FRIESLAND, QuestionType::AANWIJZEN, 3};
}
LevelEntry FlyLevel() {
  return {{3, 5}, "rondvlucht II", 3, QuestionName::WAAR_FRIESLAND, QuestionType::VLIEGEN, 11};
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

TEST(PlayResult, StarsAndTextsOfPointAtPlays) {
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
    const PlayResult result = PlayResult::Of(PointAtLevel(), c.questions, c.attempts, c.correct, c.seconds);
    EXPECT_EQ(result.Stars(), c.stars);
    EXPECT_EQ(result.Title(), c.title);
    EXPECT_EQ(result.Message(), c.message);
    EXPECT_EQ(result.TimeLine(), c.time);
    EXPECT_EQ(result.Stars(), c.stars) << "reading the texts changes nothing";
    EXPECT_EQ(result.mistakes(), c.attempts - c.correct);
  }
  EXPECT_EQ(PlayResult::kMaxMistakesForTwoStars, 3);
}

TEST(PlayResult, StarsAndTextsOfFlyPlays) {
  struct FlyCase {
    int32_t questions, reached, stars;
  };
  const FlyCase cases[] = {
      {20, 2, 0}, {20, 6, 0},  {20, 7, 1},  {20, 14, 1}, {20, 15, 2},
      {5, 39, 2}, {20, 40, 3}, {60, 55, 3}, {4, 20, 1},  {4, 40, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reached) + " places of " + std::to_string(c.questions));
    // Attempts equal the places reached; the time is far above the expected one and does not count.
    const PlayResult result = PlayResult::Of(FlyLevel(), c.questions, c.reached, c.reached, 5000.0f);
    EXPECT_EQ(result.Stars(), c.stars);
    // A flight ends when the time is up: one star never reads as "everything answered".
    const char* titles[] = {"NOG EEN KEER", "DE TIJD IS OM", "GOED GEDAAN!", "UITSTEKEND"};
    EXPECT_EQ(result.Title(), titles[c.stars]);
    EXPECT_EQ(result.Message(), std::to_string(c.reached) + " plaatsen bezocht");
    EXPECT_EQ(result.TimeLine(), "");
  }
  // A flight that reached nothing is no level without questions; one place is one "plaats".
  struct Case {
    int32_t reached, attempts;
    const char* title;
    const char* message;
  };
  for (const Case& c :
       {Case{0, 0, "NOG EEN KEER", "0 plaatsen bezocht"}, Case{0, 4, "NOG EEN KEER", "0 plaatsen bezocht"},
        Case{1, 1, "NOG EEN KEER", "1 plaats bezocht"}, Case{2, 2, "NOG EEN KEER", "2 plaatsen bezocht"}}) {
    SCOPED_TRACE(std::to_string(c.reached) + " of " + std::to_string(c.attempts));
    const PlayResult result = PlayResult::Of(FlyLevel(), 12, c.attempts, c.reached, 20.0f);
    EXPECT_EQ(result.Title(), c.title);
    EXPECT_EQ(result.Message(), c.message);
  }
  EXPECT_EQ(PlayResult::Of(PointAtLevel(), 0, 0, 0, 0).Title(), "UITSTEKEND")
      << "the title of a level without questions stays";
}

TEST(PlayResult, CarriesItsLevelAndMakesTheRecordOfThePlay) {
  Clock::SetFixedNow({2025, 12, 23, 10, 0, 0});
  const PlayResult result = PlayResult::Of(PointAtLevel(), 10, 12, 10, 25.0f);
  EXPECT_EQ(result.level, (LevelId{3, 1}));
  EXPECT_EQ(result.questionName, QuestionName::WAAR_FRIESLAND);
  EXPECT_FALSE(result.IsFlyLevel());
  const ProgressStatItem record = result.Record();
  EXPECT_EQ(record.n, 0);
  EXPECT_EQ(record.l, 10);
  EXPECT_EQ(record.a, 12);
  EXPECT_EQ(record.c, 10);
  EXPECT_EQ(record.t, 25.0f);
  EXPECT_EQ(record.s, 28);
  EXPECT_EQ(record.d, "20251223T10:00:00Z");
  Clock::ClearFixedNow();
  EXPECT_EQ(PlayResult::ClockText(65.9f), "01:05");
  EXPECT_EQ(PlayResult::ClockText(-3), "00:00");
  EXPECT_EQ(PlayResult::WholeSeconds(2.5f), 2.0f) << "halves to the even second";
  EXPECT_EQ(PlayResult::WholeSeconds(3.5f), 4.0f);
}

TEST(LevelPlay, CountsOnePlayAndEndsInItsResult) {
  LevelPlay play(PointAtLevel());
  EXPECT_EQ(play.state(), LevelPlay::State::Ready);
  play.Start();
  play.CountWrong();
  play.CountRight();
  play.AddAnswerTime(4.25f);
  play.Pause();
  EXPECT_EQ(play.state(), LevelPlay::State::Paused);
  play.Continue();
  EXPECT_EQ(play.state(), LevelPlay::State::Running);
  play.CountRight();
  play.AddAnswerTime(6.25f);
  EXPECT_EQ(play.score(), 2);
  EXPECT_EQ(play.mistakes(), 1);
  EXPECT_FLOAT_EQ(play.answerTime(), 10.5f);

  const PlayResult& result = play.Finish(12);
  EXPECT_EQ(play.state(), LevelPlay::State::Finished);
  EXPECT_EQ(result.questions, 12);
  EXPECT_EQ(result.answers, 3);
  EXPECT_EQ(result.correct, 2);
  EXPECT_EQ(result.seconds, 10.0f) << "the whole seconds the player is shown";
  ASSERT_TRUE(play.result().has_value());

  // Edit mode tries the level out again in the same scene: counted from nothing.
  play.Start();
  EXPECT_EQ(play.score(), 0);
  EXPECT_EQ(play.mistakes(), 0);
  EXPECT_EQ(play.answerTime(), 0.0f);
  EXPECT_FALSE(play.result().has_value());
  play.Pause();
  play.Finish(12);
  play.Continue();
  EXPECT_EQ(play.state(), LevelPlay::State::Finished) << "a finished play does not run on";
}

}  // namespace
