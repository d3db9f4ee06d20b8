// The list document of custom questions of a questionnaire, written pretty-printed; every
// record the game plays is one it can ask.
#include <cmath>
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/edit/CustomPlaces.h"
#include "rules/edit/QuestionMark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckListDocument<QuestionMark>(text, true);
  CustomPlaces::SetMapArea(CustomPlaces::Area{-355, -355, 355, 355});
  for (const QuestionMark& mark : JsonDocument::FromJson<QuestionMark>(text)) {
    if (CustomPlaces::Refusal(mark)) continue;
    FUZZ_CHECK(!mark.name.empty());
    FUZZ_CHECK(std::fabs(mark.pos.x) <= 355 && std::fabs(mark.pos.y) <= 355 && std::fabs(mark.pos.z) <= 710);
    FUZZ_CHECK(static_cast<int32_t>(mark.size) >= 0 && static_cast<int32_t>(mark.size) <= 4);
    FUZZ_CHECK(static_cast<int32_t>(mark.type) >= 0 && static_cast<int32_t>(mark.type) <= 4);
    FUZZ_CHECK(mark.level >= 0 && mark.level <= 19);
  }
  return 0;
}
