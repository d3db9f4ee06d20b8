#include "engine/core/DateText.h"

#include <cstdio>

namespace {

// Reads exactly `count` ASCII digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& out) {
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace

namespace DateText {

std::string ToStamp(const DateTime& at) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d:%02d:%02dZ", at.year, at.month, at.day, at.hour,
                at.minute, at.second);
  return buffer;
}

bool TryParseStamp(std::string_view text, DateTime& out) {
  // yyyyMMddTHH:mm:ssZ
  if (text.size() != 18 || text[8] != 'T' || text[11] != ':' || text[14] != ':' || text[17] != 'Z')
    return false;
  DateTime at;
  if (!ReadDigits(text, 0, 4, at.year) || !ReadDigits(text, 4, 2, at.month) ||
      !ReadDigits(text, 6, 2, at.day) || !ReadDigits(text, 9, 2, at.hour) ||
      !ReadDigits(text, 12, 2, at.minute) || !ReadDigits(text, 15, 2, at.second) || !at.IsValid()) {
    return false;
  }
  out = at;
  return true;
}

std::string ToShortDutch(const DateTime& at) {
  static constexpr const char* kDays[7] = {"zo", "ma", "di", "wo", "do", "vr", "za"};
  static constexpr const char* kMonths[12] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                              "jul", "aug", "sep", "okt", "nov", "dec"};
  const int month = at.month >= 1 && at.month <= 12 ? at.month : 1;
  return std::string(kDays[at.DayOfWeek()]) + " " + std::to_string(at.day) + " " + kMonths[month - 1];
}

}  // namespace DateText
