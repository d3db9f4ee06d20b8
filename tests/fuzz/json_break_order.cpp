// The list document of the order of the break sentences, written compact.
#include <cstdint>

#include "JsonListCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<int32_t>(std::string(reinterpret_cast<const char*>(data), size), false);
  return 0;
}
