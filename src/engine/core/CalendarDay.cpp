#include "engine/core/CalendarDay.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int32_t kFirstDay = -719162;  // 0001-01-01
constexpr int32_t kLastDay = 2932896;   // 9999-12-31

bool ReadDigits(std::string_view text, size_t count, int& out) {
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace

// H. Hinnant's days_from_civil; ToCivil is his civil_from_days.
int64_t CalendarDay::DaysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::optional<CalendarDay> CalendarDay::FromDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > Clock::DaysInMonth(year, month))
    return std::nullopt;
  return CalendarDay(static_cast<int32_t>(DaysFromCivil(year, month, day)));
}

CalendarDay CalendarDay::Of(const DateTime& at) {
  if (!at.IsValid()) return CalendarDay();
  return CalendarDay(static_cast<int32_t>(DaysFromCivil(at.year, at.month, at.day)));
}

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text.substr(0, 4), 4, year) ||
      !ReadDigits(text.substr(5, 2), 2, month) || !ReadDigits(text.substr(8, 2), 2, day))
    return std::nullopt;
  return FromDate(year, month, day);
}

CalendarDay CalendarDay::LocalToday() { return Of(Clock::Now()); }

CalendarDay::Civil CalendarDay::ToCivil() const {
  const int z = mDays + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = z - era * 146097;
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int mp = (5 * dayOfYear + 2) / 153;
  const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string CalendarDay::ToText() const {
  const Civil civil = ToCivil();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", civil.year, civil.month, civil.day);
  return text;
}

int CalendarDay::Year() const { return ToCivil().year; }
int CalendarDay::Month() const { return ToCivil().month; }
int CalendarDay::Day() const { return ToCivil().day; }

int CalendarDay::DayOfWeek() const {
  const int weekday = (mDays + 4) % 7;  // 1970-01-01 was a Thursday
  return weekday < 0 ? weekday + 7 : weekday;
}

CalendarDay CalendarDay::Plus(int64_t days) const {
  const int64_t moved = std::clamp<int64_t>(mDays + std::clamp<int64_t>(days, -2 * kLastDay, 2 * kLastDay),
                                            kFirstDay, kLastDay);
  return CalendarDay(static_cast<int32_t>(moved));
}
