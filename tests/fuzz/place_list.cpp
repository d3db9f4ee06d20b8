// A shared list of places from outside, as a file's text and as a link, and the zlib streams
// links carry: never a crash, a list read passes every check and writes back to itself, a
// refusal says why in a printable line, and decoding holds no more than its limit.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "rules/share/Deflate.h"
#include "rules/share/ListText.h"
#include "rules/share/PlaceListLink.h"

namespace {

const Box2 kMap{-150, -170, 150, 170};

void CheckReading(const ListReading& reading) {
  if (!reading) {
    FUZZ_CHECK(!reading.reason.empty() && reading.reason.size() < 400);
    FUZZ_CHECK(ListText::IsCleanText(reading.reason));
    return;
  }
  const PlaceList& list = *reading.list;
  FUZZ_CHECK(!list.places.empty() && list.places.size() <= PlaceList::kMaxPlaces);
  FUZZ_CHECK(!TitleFault(list.title));
  for (const SharedPlace& place : list.places) FUZZ_CHECK(!PlaceFault(place, kMap));
  for (bool indented : {true, false}) {
    const ListReading back = ReadPlaceList(PlaceListText(list, indented), kMap);
    FUZZ_CHECK(back && *back.list == list);
  }
  const ListReading linked = PlaceListLink::Read(PlaceListLink::Fragment(list), kMap);
  FUZZ_CHECK(linked && *linked.list == list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckReading(ReadPlaceList(text, kMap));
  CheckReading(PlaceListLink::Read(text, kMap));
  constexpr size_t kLimit = 4096;
  if (const auto inflated = Deflate::Decompress(text, kLimit)) {
    FUZZ_CHECK(inflated->size() <= kLimit);
    FUZZ_CHECK(Deflate::Decompress(Deflate::Compress(*inflated), kLimit) == *inflated);
  }
  return 0;
}
