#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

// A broken promise ends the run with the input kept (libFuzzer saves it as a crash).
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// Log lines are quiet during a run, but each must stay short and printable whatever the input.
inline void CheckLogLines() {
  Log::SetSink([](LogLevel, std::string_view line) {
    FUZZ_CHECK(line.size() < 1000);
    for (const char c : line) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20);
  });
}
