#pragma once
#include <string>
#include <string_view>

#include "engine/core/CalendarDay.h"
#include "rules/review/ConfusionList.h"
#include "rules/review/PlaceMemory.h"

// The memory of places and the confusions, kept in the file-backed store under keys of their
// own ("placememory", "placeconfusions"). Each is read the first time it is needed and again
// whenever the stored text changed under it (another owner's write, the options' reset); every
// answer noted is set in the store at once, so it reaches the file with the progress, in the
// store's next flush, and a play left at any moment keeps the answers given. A stored text
// that does not read whole is copied aside first (StoredList) and read as far as it goes.
// An absent key is nothing learned yet.
class ReviewStore {
 public:
  static constexpr std::string_view kMemoryKey = "placememory";
  static constexpr std::string_view kConfusionsKey = "placeconfusions";

  const PlaceMemory& Memory();
  const ConfusionList& Confusions();

  // A settled question: `place`, asked in `world`, answered right at the first try or not
  // (a wrong answer first, three wrong answers, or given up).
  void NoteAnswer(const PlaceId& place, int32_t world, bool rightFirstTime, CalendarDay today);
  // A wrong answer: asked `asked`, the player answered `answered`.
  void NoteConfusion(const PlaceId& asked, const PlaceId& answered, int32_t world, CalendarDay today);

 private:
  template <class Document>
  struct Cached {
    Document document;
    std::string text;  // the stored text it was read from or written as
    bool read = false;
  };
  template <class Document>
  static Document& Fresh(Cached<Document>& cached, std::string_view key);
  template <class Document>
  static void Store(Cached<Document>& cached, std::string_view key);

  Cached<PlaceMemory> mMemory;
  Cached<ConfusionList> mConfusions;
};
