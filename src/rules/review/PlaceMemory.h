#pragma once
#include <map>
#include <string>

#include "rules/documents/JsonDocument.h"
#include "rules/review/PlaceRecord.h"

// Every place the player has been asked, one record each. Its stored document is a list in
// the "Items" wrapper, one object per place in the order of the places' ids:
//   {"p":"leeuwarden","w":3,"r":4,"f":1,"b":2,"l":"2025-03-14","d":"2025-03-16","s":0}
// p the place (PlaceId), w the world last asked in, r and f the askings right and wrong, b the
// box, l the day last asked, d the day due again (days as YYYY-MM-DD), s the wrong askings in
// a row.
class PlaceMemory {
 public:
  // How much of a stored document was read: everything, or all but some records (left out:
  // nothing learned for those places), or nothing of a text that is no such document.
  using Reading = JsonDocument::Reading;

  // The records of a stored document. A record without a place, a box or a day that reads, or
  // with a place a record before it had, is left out.
  static PlaceMemory FromDocument(const std::string& text, Reading* reading = nullptr);
  std::string ToDocument() const;

  // Null for a place never asked.
  const PlaceRecord* Find(const PlaceId& place) const;
  // One settled question about `place` on `today`, asked in `world`; an empty id is not kept.
  void Answer(const PlaceId& place, int32_t world, bool rightFirstTime, CalendarDay today);

  const std::map<PlaceId, PlaceRecord>& Records() const { return mRecords; }
  bool Empty() const { return mRecords.empty(); }

  bool operator==(const PlaceMemory&) const = default;

 private:
  std::map<PlaceId, PlaceRecord> mRecords;
};

void to_json(JsonDocument::Json& j, const PlaceRecord& record);
// A record missing its place, box or days, with a member that does not read, or with values
// out of range, reads as not sound (PlaceRecord::IsSound).
void from_json(const JsonDocument::Json& j, PlaceRecord& record);
