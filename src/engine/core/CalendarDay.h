#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

// A day of the calendar, with no time of day and no zone: the player's local day. Always a
// date of the years 1 to 9999; arithmetic stops at those ends.
class CalendarDay {
 public:
  // 1970-01-01.
  constexpr CalendarDay() = default;

  // None when the three do not make a date of the years 1 to 9999.
  static std::optional<CalendarDay> FromDate(int year, int month, int day);
  // The date part of a valid DateTime (a local time); 1970-01-01 for an invalid one.
  static CalendarDay Of(const DateTime& at);
  // Exactly "YYYY-MM-DD" (four, two and two digits) naming a real date; none otherwise.
  static std::optional<CalendarDay> Parse(std::string_view text);
  // The player's local day by the wall clock (Clock::Now, which tests may fix).
  static CalendarDay LocalToday();

  // "YYYY-MM-DD".
  std::string ToText() const;
  int Year() const;
  int Month() const;  // 1-12
  int Day() const;    // 1-31
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;

  // `days` later (earlier when negative), held to the years 1 to 9999.
  CalendarDay Plus(int64_t days) const;
  // Days from 1970-01-01 to a date of the proleptic Gregorian calendar (any fields that
  // name one; no check).
  static int64_t DaysFromCivil(int year, int month, int day);

  // Days from `earlier` to this day; negative when `earlier` comes after it.
  int32_t DaysSince(CalendarDay earlier) const { return mDays - earlier.mDays; }

  auto operator<=>(const CalendarDay&) const = default;

 private:
  explicit constexpr CalendarDay(int32_t daysSinceEpoch) : mDays(daysSinceEpoch) {}
  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  int32_t mDays = 0;  // days since 1970-01-01
};
