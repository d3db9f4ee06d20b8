#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/CalendarDay.h"
#include "rules/review/ConfusionList.h"
#include "rules/review/PlaceMemory.h"
#include "rules/review/ReviewPlaces.h"
#include "rules/vocabulary/Vocabulary.h"

// One question of a review round: the place, the world whose map shows it, how it is asked.
struct ReviewQuestion {
  PlaceId place;
  int32_t world = 0;
  QuestionType type = QuestionType::AANWIJZEN;

  bool operator==(const ReviewQuestion&) const = default;
};

// The places a review asks, across every world the player has played.
//
// Places that are due, most overdue first (then the lower box, then the longer run of wrong
// answers); when none is due, the weakest places instead (lowest box, longest run of wrong
// answers, most often wrong, asked last most recently) and the day the next one is due. A
// place mixed up with another is followed at once by the one it was most often mixed up
// with, due or not, so the two are asked side by side. A place is asked by pointing at it,
// or by picking its name once it was missed kChoiceAfterWrongInRow times in a row. Only
// places some world asks today take part, each on the map of the world it was last asked in
// when that world still asks it.
struct ReviewRound {
  static constexpr size_t kMaxQuestions = 15;
  static constexpr int32_t kChoiceAfterWrongInRow = 3;

  std::vector<ReviewQuestion> questions;
  bool weakest = false;                // nothing was due
  std::optional<CalendarDay> nextDue;  // when nothing was due: the first day one is again

  static ReviewRound Make(const PlaceMemory& memory, const ConfusionList& confusions,
                          const ReviewPlaces& places, CalendarDay today);
  // How many places are due today (the number on the review button); all of them, also
  // beyond one round.
  static int32_t DueCount(const PlaceMemory& memory, const ReviewPlaces& places, CalendarDay today);
};
