#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// The pause panel's break reminders, handed out in a shuffled order that repeats no sentence
// before all were shown. Order and position live in the file-backed store (not flushed here).
class BreakSentences {
 public:
  static constexpr const char* kIndexesKey = "TakeFiveIndexes";
  static constexpr const char* kIndexKey = "TakeFiveIndex";

  static const std::array<std::string_view, 59> kSentences;

  // The next sentence; walks the stored order from its end and makes a new one when done.
  static std::string GetRandomSentence();
  // All positions of `kSentences`, shuffled.
  static std::vector<int32_t> CreateRandomList();

  // Fisher-Yates from the end.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = Random::Range(0, n);
      --n;
      std::swap(list[k], list[n]);
    }
  }
};
