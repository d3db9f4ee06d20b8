// The list document of test results, written compact.
#include <cstdint>

#include "JsonListCheck.h"
#include "rules/exam/ExamResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckLogLines();
  CheckListDocument<ExamResult>(std::string(reinterpret_cast<const char*>(data), size), false);
  return 0;
}
