// The stored confusions: whatever the text, the pairs read are sound and few enough, write as a
// document that reads back whole to the same pairs, and serve the wrong choices and partners.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "rules/review/ConfusionList.h"
#include "rules/review/WrongChoices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string text(reinterpret_cast<const char*>(data), size);
  ConfusionList list = ConfusionList::FromDocument(text);
  const std::string written = list.ToDocument();
  ConfusionList::Reading reading = ConfusionList::Reading::Unreadable;
  const ConfusionList back = ConfusionList::FromDocument(written, &reading);
  FUZZ_CHECK(reading == ConfusionList::Reading::Whole);
  FUZZ_CHECK(back == list);
  FUZZ_CHECK(back.ToDocument() == written);
  FUZZ_CHECK(list.Pairs().size() <= ConfusionList::kMaxPairs);

  std::vector<ChoicePlace> candidates;
  for (const Confusion& pair : list.Pairs()) {
    FUZZ_CHECK(!pair.asked.Empty() && !pair.answered.Empty() && pair.asked != pair.answered &&
               pair.count >= 1);
    FUZZ_CHECK(list.Between(pair.asked, pair.answered) >= pair.count);
    candidates.push_back({pair.answered, PhraseType::PLAATS, {static_cast<float>(pair.count), 0}});
  }
  if (!list.Pairs().empty()) {
    const PlaceId& asked = list.Pairs().front().asked;
    const std::vector<PlaceId> partners = list.PartnersOf(asked);
    FUZZ_CHECK(!partners.empty());
    const std::vector<PlaceId> choices = WrongChoices({asked, PhraseType::PLAATS, {}}, candidates, list);
    FUZZ_CHECK(choices.size() <= 3);
    for (const PlaceId& choice : choices) FUZZ_CHECK(choice != asked);
    // One more of the same: noted, the count grows and the list stays within its bound.
    list.Note(asked, partners.front(), 3, CalendarDay());
    FUZZ_CHECK(list.Pairs().size() <= ConfusionList::kMaxPairs);
  }
  return 0;
}
