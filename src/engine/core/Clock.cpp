#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/CalendarDay.h"

int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  const long long weekday = (CalendarDay::DaysFromCivil(year, month, day) + 4) % 7;
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= Clock::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

std::optional<DateTime>& Clock::Fixed() {
  static std::optional<DateTime> fixed;
  return fixed;
}

DateTime Clock::Now() {
  if (Fixed()) return *Fixed();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  DateTime at;
  at.year = local.tm_year + 1900;
  at.month = local.tm_mon + 1;
  at.day = local.tm_mday;
  at.hour = local.tm_hour;
  at.minute = local.tm_min;
  at.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second has no place in the stored form
  return at;
}

void Clock::SetFixedNow(const DateTime& at) { Fixed() = at; }

void Clock::ClearFixedNow() { Fixed().reset(); }

bool Clock::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Clock::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
