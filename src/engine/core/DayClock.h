#pragma once
#include <optional>

#include "engine/core/CalendarDay.h"
#include "engine/core/Engine.h"

// Which day it is for the game: the player's local calendar day by the wall clock, or one
// fixed day (the --today option, tests). The application adds one to its engine; game logic
// is handed the day it reads here and never asks the wall clock itself.
class DayClock : public EngineSystem {
 public:
  DayClock() = default;
  // None: the local day.
  explicit DayClock(std::optional<CalendarDay> fixed) : mFixed(fixed) {}

  CalendarDay Today() const { return mFixed ? *mFixed : CalendarDay::LocalToday(); }
  // From now on always `day` (a test moving the calendar on).
  void Fix(CalendarDay day) { mFixed = day; }
  bool IsFixed() const { return mFixed.has_value(); }

  // Today by the engine's day clock; the local day for an engine without one.
  static CalendarDay TodayOf(const Engine& engine);

 private:
  std::optional<CalendarDay> mFixed;
};
