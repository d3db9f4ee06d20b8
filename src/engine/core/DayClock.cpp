#include "engine/core/DayClock.h"

CalendarDay DayClock::TodayOf(const Engine& engine) {
  const DayClock* clock = engine.GetSystem<DayClock>();
  return clock ? clock->Today() : CalendarDay::LocalToday();
}
