#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/level/HighscoreItem.h"
#include "rules/level/ProgressStatItem.h"
#include "rules/level/ProgressStatOrder.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

struct FixedDay : ::testing::Test {
  void SetUp() override { Clock::SetFixedNow({2025, 12, 23, 10, 0, 0}); }
  void TearDown() override { Clock::ClearFixedNow(); }
};

struct ScoreCase {
  int32_t questions, attempts, correct;
  float seconds;
  int32_t score;
};

TEST(ProgressStatItem, ScoreFormula) {
  const ScoreCase cases[] = {
      {10, 10, 10, 25.0f, 30},                       // 10 + 10 + 10
      {10, 10, 10, 60.0f, 25},                       // pace 6: 5 + 10 + 10
      {10, 12, 10, 25.0f, 28},                       // 10 + 10 + 8.33
      {30, 30, 30, 60.0f, 80},                       // 25 + 30 + 25: correct answers beyond 25 add 1 each
      {10, 10, 10, 30.0f, 30},                       // pace exactly 3 is full speed
      {0, 5, 5, 10.0f, 10},                          // no questions: infinite pace, speed factor 0
      {0, 0, 0, 0.0f, 0},      {4, 1, 1, 24.0f, 2},  // pace 6: 0.5 + 1 + 1 = 2.5, half to even
      {2, 3, 3, 12.0f, 8},                           // pace 6: 1.5 + 3 + 3 = 7.5, half to even
      {4, 2, 1, 4.0f, 2},                            // 1 + 1 + 0.5 = 2.5
      {4, 4, 1, 4.0f, 2},                            // 1 + 1 + 0.25
      {4, 12, 3, 36.0f, 5},                          // pace 9: 1 + 3 + 0.25 x 3 = 4.75
      {1, 4, 1, 9.0f, 2},                            // 1/3 + 1 + 1/4 = 1.58
  };
  for (const auto& c : cases) {
    const ProgressStatItem item(0, c.questions, c.attempts, c.correct, c.seconds);
    EXPECT_EQ(item.s, c.score) << c.questions << " questions, " << c.attempts << " attempts, " << c.correct
                               << " correct, " << c.seconds << " s";
    EXPECT_EQ(item.CalcScore(), c.score);
  }
}

TEST_F(FixedDay, ProgressRecordTextsAndDuplicateTest) {
  const ProgressStatItem item(4, 10, 10, 10, 25.0f);
  EXPECT_EQ(item.d, "20251223T10:00:00Z");
  EXPECT_FALSE(item.m);
  EXPECT_EQ(item.GetShortDateToString(), "di 23 dec");
  EXPECT_EQ(item.ToString(), "4, scored 30, with 10 answered, correct:10, dated:di 23 dec");
  EXPECT_EQ(item.MD5Hash(), "f676f635e3524e96fc4198015842e0ce");  // of "30;10;10;di 23 dec"
  EXPECT_EQ(ProgressStatItem::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");

  ProgressStatItem later(9, 10, 10, 10, 28.0f);  // other number and time, same score
  later.a = 14;
  later.d = "20251223T23:59:59Z";
  EXPECT_TRUE(item.IsSame(later)) << "same score, questions, correct and day";
  later.d = "20251224T00:00:00Z";
  EXPECT_FALSE(item.IsSame(later));
  later.d = item.d;
  later.c = 9;
  EXPECT_FALSE(item.IsSame(later));
}

TEST_F(FixedDay, UnreadableDateReadsAsNow) {
  ProgressStatItem item(1, 10, 10, 10, 25.0f);
  for (const char* bad : {"", "gisteren", "20251301T10:00:00Z", "2025-12-01"}) {
    item.d = bad;
    EXPECT_EQ(item.GetDate(), Clock::Now()) << bad;
    EXPECT_EQ(item.GetShortDateToString(), "di 23 dec") << bad;
  }
  item.d = "20240303T08:00:00Z";
  EXPECT_EQ(item.GetShortDateToString(), "zo 3 mrt");
}

TEST(ProgressStatItem, JsonKeepsMemberNamesAndOrder) {
  ProgressStatItem item;
  item.n = 2;
  item.d = "20251223T10:00:00Z";
  item.s = 28;
  item.l = 10;
  item.a = 12;
  item.c = 10;
  item.t = 25.5f;
  item.m = true;
  const std::string text = JsonDocument::ToJson(std::vector<ProgressStatItem>{item});
  EXPECT_EQ(text,
            R"({"Items":[{"n":2,"d":"20251223T10:00:00Z","s":28,"l":10,"a":12,"c":10,"t":25.5,"m":true}]})");
  const auto back = JsonDocument::FromJson<ProgressStatItem>(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].n, 2);
  EXPECT_EQ(back[0].t, 25.5f);
  EXPECT_TRUE(back[0].m);
  EXPECT_EQ(back[0].d, item.d);

  const auto partial = JsonDocument::FromJson<ProgressStatItem>(R"({"Items":[{"s":"thirty","c":4}]})");
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_EQ(partial[0].s, 0) << "a wrongly typed member keeps its default";
  EXPECT_EQ(partial[0].c, 4);
}

ProgressStatItem Record(int32_t n, int32_t s, float t) {
  ProgressStatItem item;
  item.n = n;
  item.s = s;
  item.t = t;
  return item;
}

TEST(ProgressStatOrder, ProgressOrderIsScoreThenTime) {
  std::vector<ProgressStatItem> list{Record(1, 30, 40.0f), Record(2, 25, 20.0f), Record(3, 30, 35.0f)};
  auto& sorted = ProgressStatOrder::Sort(list);
  EXPECT_EQ(&sorted, &list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].n, 3);  // 30 / 35
  EXPECT_EQ(list[1].n, 1);  // 30 / 40
  EXPECT_EQ(list[2].n, 2);  // 25 / 20

  // Equal in both: neither comes first, and the sort keeps their order.
  const ProgressStatItem a = Record(1, 30, 20.0f), b = Record(2, 30, 20.0f);
  EXPECT_FALSE(ProgressStatOrder::Before(a, b));
  EXPECT_FALSE(ProgressStatOrder::Before(b, a));
  EXPECT_FALSE(ProgressStatOrder::Before(a, a));
  std::vector<ProgressStatItem> ties;
  for (int i = 0; i < 40; ++i) ties.push_back(Record(i, i % 3 == 0 ? 10 : 20, 5.0f));
  ProgressStatOrder::Sort(ties);
  for (size_t i = 1; i < ties.size(); ++i) {
    EXPECT_FALSE(ProgressStatOrder::Before(ties[i], ties[i - 1]));
    if (ties[i].s == ties[i - 1].s) {
      EXPECT_LT(ties[i - 1].n, ties[i].n);
    }
  }
}

struct HighscoreFixture : FixedDay {};

TEST_F(HighscoreFixture, RecordHelpers) {
  HighscoreItem item(12, 3, QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(item.ScoreToString(), "12");
  EXPECT_TRUE(item.Equals(QuestionName::WAAR_FRIESLAND));
  EXPECT_FALSE(item.Equals(QuestionName::WAAR_GRONINGEN));
  EXPECT_EQ(item.GetQuestionName(), QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(item.GetShortDateToString(), "di 23 dec");
  item.q = "waar_friesland";
  EXPECT_EQ(item.GetQuestionName(), QuestionName::WAAR_FRIESLAND) << "compared upper-cased";
  EXPECT_FALSE(item.Equals(QuestionName::WAAR_FRIESLAND)) << "Equals is exact";
  item.q = "WAAR_ATLANTIS";
  EXPECT_FALSE(item.GetQuestionName().has_value());
  item.d = "kapot";
  EXPECT_EQ(item.GetDate(), Clock::Now());
  Clock::SetFixedNow({2026, 1, 2, 3, 4, 5});
  item.UpdateHighScoreAndData(40);
  EXPECT_EQ(item.s, 40);
  EXPECT_EQ(item.d, "20260102T03:04:05Z");
  EXPECT_EQ(item.GetShortDateToString(), "vr 2 jan");
}

}  // namespace
