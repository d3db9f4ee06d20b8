#pragma once
#include "rules/vocabulary/Vocabulary.h"

// The size and type a marker takes at one step of the edit controls.
namespace EditSteps {

// Bigger (up) or smaller by one; past XL or S only with loop (XL up gives S, S down gives
// XL). XS, which only the catalogue uses, goes to L either way.
MarkerSize NextSize(MarkerSize size, bool up, bool loop);
// PLACE, WATER, REGION and round again; any other type becomes PLACE.
MarkerType NextType(MarkerType type);

}  // namespace EditSteps
