// The list document of progress records of a level, written compact.
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/level/ProgressStatItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<ProgressStatItem>(std::string(reinterpret_cast<const char*>(data), size), false);
  return 0;
}
