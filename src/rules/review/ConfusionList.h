#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CalendarDay.h"
#include "rules/documents/JsonDocument.h"
#include "rules/review/PlaceId.h"

// One confusion: asked for place `asked`, the player pointed at (or picked) `answered`.
struct Confusion {
  PlaceId asked;
  PlaceId answered;
  int32_t world = 0;  // where it last happened: both places are on that world's map
  int32_t count = 0;  // how often
  CalendarDay last;   // the last day it happened

  bool operator==(const Confusion&) const = default;
};

// The pairs of places the player mixed up, at most kMaxPairs (the ones longest past go
// first). Stored as a list in the "Items" wrapper, in the order of the pairs:
//   {"a":"sneek","b":"bolsward","w":3,"c":2,"l":"2025-03-14"}
// a the place asked, b the place answered, w the world, c the count, l the last day.
class ConfusionList {
 public:
  static constexpr size_t kMaxPairs = 200;
  using Reading = JsonDocument::Reading;

  // The pairs of a stored document; a pair without both places, a count of at least 1 and a day
  // that reads, or a pair a record before it had, is left out.
  static ConfusionList FromDocument(const std::string& text, Reading* reading = nullptr);
  std::string ToDocument() const;

  // Asked `asked`, the player answered `answered` on `today` in `world`. Nothing for a place
  // answered for itself or an empty id.
  void Note(const PlaceId& asked, const PlaceId& answered, int32_t world, CalendarDay today);
  // How often the two were mixed up, either way round.
  int32_t Between(const PlaceId& one, const PlaceId& other) const;
  // The places mixed up with `place` (either way round), most often first, then the latest,
  // then by id.
  std::vector<PlaceId> PartnersOf(const PlaceId& place) const;

  const std::vector<Confusion>& Pairs() const { return mPairs; }

  bool operator==(const ConfusionList&) const = default;

 private:
  std::vector<Confusion> mPairs;  // ordered by (asked, answered)
};

void to_json(JsonDocument::Json& j, const Confusion& confusion);
void from_json(const JsonDocument::Json& j, Confusion& confusion);
