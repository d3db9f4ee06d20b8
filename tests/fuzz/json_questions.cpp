// The list document of custom questions of a questionnaire, written pretty-printed.
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/edit/QuestionMark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<QuestionMark>(std::string(reinterpret_cast<const char*>(data), size), true);
  return 0;
}
