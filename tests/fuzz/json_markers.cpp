// The list document of custom markers of a questionnaire, written pretty-printed.
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/edit/MarkerMark.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<MarkerMark>(std::string(reinterpret_cast<const char*>(data), size), true);
  return 0;
}
