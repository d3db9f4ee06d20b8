#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// The two shuffles of the quiz, drawing from the engine's random source.
class Shuffle {
 public:
  // Swaps each position, from the last down, with one at or before it.
  static void IntegerList(std::vector<int32_t>& ar) {
    for (int i = static_cast<int>(ar.size()) - 1; i >= 0; --i) {
      const int r = Random::Range(0, i + 1);
      std::swap(ar[r], ar[i]);
    }
  }

  // Takes each element out, from the last down, and puts it back at a random place that is
  // never the end.
  template <class T>
  static void ArrayList(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    if (n < 2) return;
    for (int i = n - 1; i >= 0; --i) {
      T item = std::move(list[i]);
      list.erase(list.begin() + i);
      const int r = Random::Range(0, n - 1);
      list.insert(list.begin() + r, std::move(item));
    }
  }
};
