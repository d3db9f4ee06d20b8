// The stored memory of places: whatever the text, the records read are sound, write as a
// document that reads back whole to the same records, and take further answers and a review
// round without breaking the schedule's rules.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "rules/review/PlaceMemory.h"
#include "rules/review/ReviewRound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string text(reinterpret_cast<const char*>(data), size);
  PlaceMemory memory = PlaceMemory::FromDocument(text);
  const std::string written = memory.ToDocument();
  PlaceMemory::Reading reading = PlaceMemory::Reading::Unreadable;
  const PlaceMemory back = PlaceMemory::FromDocument(written, &reading);
  FUZZ_CHECK(reading == PlaceMemory::Reading::Whole);
  FUZZ_CHECK(back == memory);
  FUZZ_CHECK(back.ToDocument() == written);

  ReviewPlaces places;
  CalendarDay today;
  for (const auto& [id, record] : memory.Records()) {
    FUZZ_CHECK(record.IsSound());
    places.Add({id, record.world, QuestionName::WAAR_FRIESLAND, PhraseType::PLAATS, id.Text()});
    today = std::max(today, record.lastAsked);
  }
  const ReviewRound round = ReviewRound::Make(memory, {}, places, today);
  FUZZ_CHECK(round.questions.size() <= ReviewRound::kMaxQuestions);
  std::set<PlaceId> asked;
  for (const ReviewQuestion& q : round.questions) FUZZ_CHECK(asked.insert(q.place).second);
  FUZZ_CHECK(ReviewRound::DueCount(memory, places, today) <= static_cast<int32_t>(memory.Records().size()));

  // A right and a wrong answer for the first places: each is due after the day it was asked.
  int answered = 0;
  for (const auto& [id, record] : back.Records()) {
    if (++answered > 8) break;
    const bool right = (answered % 2) == 0;
    memory.Answer(id, record.world, right, today);
    const PlaceRecord& after = *memory.Find(id);
    FUZZ_CHECK(after.IsSound());
    FUZZ_CHECK(after.lastAsked == today);
    if (!right) {
      FUZZ_CHECK(after.box == 0 && after.due == today.Plus(1) && after.wrongInRow >= 1);
    } else if (record.IsDue(today)) {
      FUZZ_CHECK(after.box == std::min(record.box + 1, LeitnerSchedule::kTopBox));
      FUZZ_CHECK(after.due == today.Plus(LeitnerSchedule::IntervalDays(after.box)));
    } else {
      FUZZ_CHECK(after.box == record.box && after.due == record.due && after.wrongInRow == 0);
    }
  }
  return 0;
}
