#include "rules/review/PlaceRecord.h"

#include <limits>

namespace LeitnerSchedule {

int32_t IntervalDays(int32_t box) {
  if (box < 1 || box > kTopBox) return 1;
  return int32_t{1} << (box - 1);
}

}  // namespace LeitnerSchedule

namespace {

void CountOne(int32_t& count) {
  if (count < std::numeric_limits<int32_t>::max()) ++count;
}

}  // namespace

PlaceRecord PlaceRecord::FirstAsked(const PlaceId& place, int32_t world, bool rightFirstTime,
                                    CalendarDay today) {
  PlaceRecord record;
  record.place = place;
  // Due today: the first answer always counts on the schedule (a right one into box 1).
  record.due = today;
  record.Answer(world, rightFirstTime, today);
  return record;
}

void PlaceRecord::Answer(int32_t inWorld, bool rightFirstTime, CalendarDay today) {
  world = inWorld;
  if (rightFirstTime) {
    CountOne(right);
    wrongInRow = 0;
    if (IsDue(today)) {
      if (box < LeitnerSchedule::kTopBox) ++box;
      due = today.Plus(LeitnerSchedule::IntervalDays(box));
    }
  } else {
    CountOne(wrong);
    CountOne(wrongInRow);
    box = 0;
    due = today.Plus(LeitnerSchedule::IntervalDays(0));
  }
  lastAsked = today;
}

bool PlaceRecord::IsSound() const {
  return !place.Empty() && box >= 0 && box <= LeitnerSchedule::kTopBox && right >= 0 && wrong >= 0 &&
         wrongInRow >= 0;
}
