// The list document of the fly highscores, written compact.
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/level/HighscoreItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<HighscoreItem>(std::string(reinterpret_cast<const char*>(data), size), false);
  return 0;
}
