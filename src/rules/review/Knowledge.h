#pragma once
#include <cstdint>

#include "rules/review/PlaceMemory.h"
#include "rules/review/ReviewPlaces.h"

// How well the player knows a place: never asked; learning (asked, not yet known); known (in
// box LeitnerSchedule::kKnownBox or higher: right on due days until it waited four days,
// and the last answer right).
enum class Knowledge { NOT_ASKED, LEARNING, KNOWN };

Knowledge KnowledgeOf(const PlaceRecord* record);

// The places of one world by how well they are known ("31 van 41 plaatsen ken je").
struct WorldKnowledge {
  int32_t notAsked = 0;
  int32_t learning = 0;
  int32_t known = 0;

  int32_t Total() const { return notAsked + learning + known; }
  bool operator==(const WorldKnowledge&) const = default;

  static WorldKnowledge Of(int32_t world, const ReviewPlaces& places, const PlaceMemory& memory);
};
