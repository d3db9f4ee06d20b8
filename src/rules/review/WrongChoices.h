#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Vector.h"
#include "rules/review/ConfusionList.h"
#include "rules/review/PlaceId.h"
#include "rules/vocabulary/Vocabulary.h"

// A place a multiple-choice question may offer: what kind of place it is (its phrase type)
// and where it lies on the map.
struct ChoicePlace {
  PlaceId place;
  PhraseType kind = PhraseType::_;
  Vector2 position;
};

// The wrong choices for a multiple-choice question about `asked`, at most `count`, from
// places of the same kind only (QuestionPhrase::IsAlike: a town among towns, a river among
// waterways): first those the player mixed up with it (most often first), then those of the
// very same sort (a river before a canal), nearest first, then the rest of its kind, nearest
// first. Never a place of another kind: fewer choices rather than a giveaway. A candidate
// twice, or the asked place itself, is offered once or not at all.
std::vector<PlaceId> WrongChoices(const ChoicePlace& asked, const std::vector<ChoicePlace>& candidates,
                                  const ConfusionList& confusions, size_t count = 3);
