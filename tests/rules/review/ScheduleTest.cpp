#include <gtest/gtest.h>

#include <vector>

#include "rules/review/PlaceMemory.h"
#include "rules/review/PlaceRecord.h"

namespace {

CalendarDay Day(int n) { return CalendarDay::FromDate(2025, 3, 1)->Plus(n); }

TEST(LeitnerSchedule, IntervalsDoubleFromOneDayToThirtyTwo) {
  const int32_t expected[] = {1, 1, 2, 4, 8, 16, 32};
  for (int32_t box = 0; box <= LeitnerSchedule::kTopBox; ++box)
    EXPECT_EQ(LeitnerSchedule::IntervalDays(box), expected[box]) << box;
  EXPECT_EQ(LeitnerSchedule::IntervalDays(-1), 1);
  EXPECT_EQ(LeitnerSchedule::IntervalDays(7), 1);
}

struct Step {
  int day;
  bool right;
  int32_t box;    // after the answer
  int dueDay;     // after the answer
  int32_t inRow;  // wrong askings in a row after it
  bool known;
};

// One place's life: each row an asking and where the place stands after it.
void Play(const char* story, const std::vector<Step>& steps) {
  PlaceMemory memory;
  const PlaceId place = PlaceId::OfMap(MapName::DOKKUM);
  for (const Step& s : steps) {
    memory.Answer(place, 3, s.right, Day(s.day));
    const PlaceRecord* record = memory.Find(place);
    ASSERT_NE(record, nullptr);
    const std::string at = std::string(story) + ", day " + std::to_string(s.day);
    EXPECT_EQ(record->box, s.box) << at;
    EXPECT_EQ(record->due, Day(s.dueDay)) << at << ": due " << record->due.ToText();
    EXPECT_EQ(record->wrongInRow, s.inRow) << at;
    EXPECT_EQ(record->lastAsked, Day(s.day)) << at;
    EXPECT_EQ(record->IsKnown(), s.known) << at;
  }
}

TEST(LeitnerSchedule, RightOnTheDueDaysIsDueLaterEachTime) {
  Play("missed in a level, then right whenever due", {{0, false, 0, 1, 1, false},
                                                      {1, true, 1, 2, 0, false},
                                                      {2, true, 2, 4, 0, false},
                                                      {4, true, 3, 8, 0, true},
                                                      {8, true, 4, 16, 0, true},
                                                      {16, true, 5, 32, 0, true},
                                                      {32, true, 6, 64, 0, true},
                                                      {64, true, 6, 96, 0, true}});  // the top box stays
}

TEST(LeitnerSchedule, AWrongAnswerPutsItBackToTheNextDay) {
  Play("known, then missed", {{0, true, 1, 1, 0, false},
                              {1, true, 2, 3, 0, false},
                              {3, true, 3, 7, 0, true},
                              {7, false, 0, 8, 1, false},
                              {8, false, 0, 9, 2, false},
                              {9, false, 0, 10, 3, false},
                              {10, true, 1, 11, 0, false}});
  // Missed before it was due: back all the same.
  Play("missed early", {{0, true, 1, 1, 0, false}, {1, true, 2, 3, 0, false}, {2, false, 0, 3, 1, false}});
}

TEST(LeitnerSchedule, RightBeforeItIsDueCountsButMovesNothing) {
  Play("a level played three times in an afternoon",
       {{0, true, 1, 1, 0, false}, {0, true, 1, 1, 0, false}, {0, true, 1, 1, 0, false}});
  Play("answered late", {{0, true, 1, 1, 0, false}, {9, true, 2, 11, 0, false}});

  PlaceMemory memory;
  const PlaceId place = PlaceId::OfMap(MapName::SNEEK);
  memory.Answer(place, 3, false, Day(0));
  memory.Answer(place, 3, true, Day(0));  // the same day: not due, but the run of misses ends
  memory.Answer(place, 2, true, Day(0));
  const PlaceRecord& record = *memory.Find(place);
  EXPECT_EQ(record.right, 2);
  EXPECT_EQ(record.wrong, 1);
  EXPECT_EQ(record.wrongInRow, 0);
  EXPECT_EQ(record.box, 0);
  EXPECT_EQ(record.due, Day(1));
  EXPECT_EQ(record.world, 2);  // the world it was asked in last
}

TEST(LeitnerSchedule, APlaceWithoutAnIdIsNotKept) {
  PlaceMemory memory;
  memory.Answer(PlaceId(), 3, true, Day(0));
  EXPECT_TRUE(memory.Empty());
}

}  // namespace
