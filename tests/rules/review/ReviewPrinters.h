#pragma once
#include <ostream>

#include "rules/review/PlaceId.h"
#include "rules/review/ReviewRound.h"

// Readable failures.
inline void PrintTo(const PlaceId& id, std::ostream* out) { *out << '"' << id.Text() << '"'; }
inline void PrintTo(const ReviewQuestion& q, std::ostream* out) {
  *out << q.place.Text() << " in world " << q.world
       << (q.type == QuestionType::MEERKEUZE ? " by name" : " pointed at");
}
