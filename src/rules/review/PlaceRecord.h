#pragma once
#include <cstdint>

#include "engine/core/CalendarDay.h"
#include "rules/review/PlaceId.h"

// The expanding schedule of reviews (Leitner boxes). A place in box 1 to 6 is due again 1, 2,
// 4, 8, 16 or 32 days after it was answered right; box 0 holds a place whose last answer was
// wrong, due again the next day. A right answer on or after the due day moves a place one box
// up (box 6 stays); a right answer before it counts but moves nothing, so playing a level
// three times in one afternoon does not make a place known; a wrong answer, due or not, puts
// it back in box 0. A place missed on day 0 and then answered right on each day it is due
// is due on days 1, 2, 4, 8, 16 and 32.
namespace LeitnerSchedule {
constexpr int32_t kTopBox = 6;
// Known: right on due days often enough to have waited four days (and the last answer right).
constexpr int32_t kKnownBox = 3;
// The days after an answer that leaves a place in `box`; 1 for box 0 and boxes out of range.
int32_t IntervalDays(int32_t box);
}  // namespace LeitnerSchedule

// What the player showed of one place: answers, the last day it was asked, where it stands on
// the schedule. One asking is one settled question: right at the first try, or not.
struct PlaceRecord {
  PlaceId place;
  int32_t world = 0;  // the world it was last asked in
  int32_t right = 0;  // askings answered right at the first try
  int32_t wrong = 0;  // askings with a wrong answer, or given up
  int32_t box = 0;    // 0 to LeitnerSchedule::kTopBox
  CalendarDay lastAsked;
  CalendarDay due;         // the first day it is due again
  int32_t wrongInRow = 0;  // askings in a row that were not right

  // The record of a place asked for the first time.
  static PlaceRecord FirstAsked(const PlaceId& place, int32_t world, bool rightFirstTime, CalendarDay today);
  // One more asking of the place on `today`, in `inWorld`.
  void Answer(int32_t inWorld, bool rightFirstTime, CalendarDay today);

  bool IsDue(CalendarDay today) const { return due <= today; }
  // Days past its due day (0 on the day, negative before it).
  int32_t DaysOverdue(CalendarDay today) const { return today.DaysSince(due); }
  bool IsKnown() const { return box >= LeitnerSchedule::kKnownBox && wrongInRow == 0; }
  // Holds what a stored record can hold: a place, a box in range, counts not negative.
  bool IsSound() const;

  bool operator==(const PlaceRecord&) const = default;
};
