#include "rules/review/Knowledge.h"

Knowledge KnowledgeOf(const PlaceRecord* record) {
  if (!record) return Knowledge::NOT_ASKED;
  return record->IsKnown() ? Knowledge::KNOWN : Knowledge::LEARNING;
}

WorldKnowledge WorldKnowledge::Of(int32_t world, const ReviewPlaces& places, const PlaceMemory& memory) {
  WorldKnowledge counts;
  for (const ReviewPlace* place : places.OfWorld(world)) {
    switch (KnowledgeOf(memory.Find(place->place))) {
      case Knowledge::NOT_ASKED:
        ++counts.notAsked;
        break;
      case Knowledge::LEARNING:
        ++counts.learning;
        break;
      case Knowledge::KNOWN:
        ++counts.known;
        break;
    }
  }
  return counts;
}
