/*
 * Checks calendar dates as text and as day arithmetic, then the choice between the local day and a
 * fixed one. Dates enter as text or as a year, month and day, and either way can yield nothing;
 * results are mostly compared as text again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CalendarDay.h"
#include "engine/core/Clock.h"
#include "engine/core/DayClock.h"
#include "engine/core/Engine.h"

namespace {

// Dereferences the optional unchecked, so it may only be given dates that exist; the impossible 29
// February 2025 therefore calls FromDate itself.
CalendarDay Date(int y, int m, int d) { return *CalendarDay::FromDate(y, m, d); }

TEST(CalendarDay, ReadsExactlyADateOfTheYearsOneToNineThousand) {
  for (const char* good :
       {"2025-03-14", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31", "1969-12-31"}) {
    const auto day = CalendarDay::Parse(good);
    ASSERT_TRUE(day.has_value()) << good;
    EXPECT_EQ(day->ToText(), good);
  }
  // 1900 divides by 100 but not by 400 and has no 29 February; 2000, among the good ones, does.
  for (const char* bad :
       {"", "2025-3-14", "2025-03-4", "14-03-2025", "2025/03/14", "2025-03-14 ", " 2025-03-14", "2025-02-29",
        "1900-02-29", "2025-13-01", "2025-00-10", "2025-04-31", "0000-01-01", "20250314", "2025-03-14T10:00",
        "+025-03-14", "2025-0x-14", "vandaag"})
    EXPECT_FALSE(CalendarDay::Parse(bad).has_value()) << bad;
}

TEST(CalendarDay, CountsDaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    CalendarDay from;
    int days;
    const char* to;
  };
  const Case cases[] = {
      {Date(2025, 3, 1), 0, "2025-03-01"},   {Date(2025, 3, 1), 31, "2025-04-01"},
      {Date(2025, 2, 28), 1, "2025-03-01"},  {Date(2024, 2, 28), 1, "2024-02-29"},
      {Date(2024, 12, 31), 1, "2025-01-01"}, {Date(2025, 1, 1), -1, "2024-12-31"},
      {Date(1970, 1, 1), -1, "1969-12-31"},  {Date(2025, 1, 1), 365, "2026-01-01"},
      {Date(2024, 1, 1), 366, "2025-01-01"}, {Date(9999, 12, 30), 5, "9999-12-31"},  // held at the ends
      {Date(1, 1, 2), -5, "0001-01-01"},     {Date(2025, 1, 1), INT32_MAX, "9999-12-31"},
  };
  for (const Case& c : cases) {
    const CalendarDay to = c.from.Plus(c.days);
    EXPECT_EQ(to.ToText(), c.to) << c.from.ToText() << " + " << c.days;
  }
  // 29 February 2024 lies before both days, so the span is 365 and not 366.
  EXPECT_EQ(Date(2025, 3, 1).DaysSince(Date(2024, 3, 1)), 365);
  EXPECT_EQ(Date(2024, 3, 1).DaysSince(Date(2025, 3, 1)), -365);
  EXPECT_LT(Date(2025, 3, 1), Date(2025, 3, 2));
  EXPECT_EQ(Date(2025, 12, 23).DayOfWeek(), 2);  // a Tuesday
  EXPECT_EQ(Date(1969, 12, 28).DayOfWeek(), 0);  // a Sunday
  EXPECT_EQ(Date(2025, 12, 23).Year(), 2025);
  EXPECT_EQ(Date(2025, 12, 23).Month(), 12);
  EXPECT_EQ(Date(2025, 12, 23).Day(), 23);
  EXPECT_FALSE(CalendarDay::FromDate(2025, 2, 29).has_value());
}

TEST(DayClock, TheLocalDayUnlessOneIsFixed) {
  Clock::SetFixedNow({2025, 12, 23, 23, 59, 59});
  EXPECT_EQ(CalendarDay::LocalToday(), Date(2025, 12, 23));
  Engine engine;
  EXPECT_EQ(DayClock::TodayOf(engine), Date(2025, 12, 23));  // no day clock: the local day
  DayClock& clock = engine.AddSystem<DayClock>();
  EXPECT_FALSE(clock.IsFixed());
  EXPECT_EQ(DayClock::TodayOf(engine), Date(2025, 12, 23));
  clock.Fix(Date(2025, 3, 14));
  EXPECT_EQ(DayClock::TodayOf(engine), Date(2025, 3, 14));
  Clock::SetFixedNow({2025, 12, 24, 0, 0, 0});
  EXPECT_EQ(DayClock::TodayOf(engine), Date(2025, 3, 14));
  // A separate DayClock with nothing fixed follows the local day: the fix belongs to one instance.
  EXPECT_EQ(DayClock().Today(), Date(2025, 12, 24));
  // The fixed time is static state; left set, it would reach later tests in the same process.
  Clock::ClearFixedNow();
}

}  // namespace
