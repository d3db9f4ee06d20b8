#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Callback.h"

namespace {

int Twice(int v) { return 2 * v; }

// Counts the copies alive, to see every heap-held callable freed exactly once.
struct Counted {
  static int alive;
  std::string text = "held";
  Counted() { ++alive; }
  Counted(const Counted& other) : text(other.text) { ++alive; }
  ~Counted() { --alive; }
  std::string operator()(const std::string& suffix) const { return text + suffix; }
};
int Counted::alive = 0;

TEST(Callback, CallsWhatItHoldsInPlaceOrOnTheHeapAndSurvivesCopiesAndMoves) {
  int seen = 0;
  const Callback<void(int)> small = [&seen](int v) { seen += v; };  // a reference: in place
  const std::string name(40, 'x');
  const Callback<size_t(const std::string&)> big = [name](const std::string& s) {
    return name.size() + s.size();
  };
  {
    Callback<void(int)> copy = small;
    Callback<void(int)> moved = std::move(copy);
    EXPECT_FALSE(copy);  // NOLINT: a moved-from call is empty
    moved(3);
    small(4);
    EXPECT_EQ(seen, 7);
    Callback<size_t(const std::string&)> bigCopy = big;
    Callback<size_t(const std::string&)> bigMoved;
    bigMoved = std::move(bigCopy);
    EXPECT_EQ(bigMoved("ab"), 42u);
    EXPECT_EQ(big("a"), 41u);
  }

  {
    Callback<std::string(const std::string&)> held = Counted();
    EXPECT_EQ(Counted::alive, 1);
    Callback<std::string(const std::string&)> copy = held;
    EXPECT_EQ(Counted::alive, 2);
    copy = held;  // the old copy goes, a new one comes
    EXPECT_EQ(Counted::alive, 2);
    copy = copy;  // NOLINT: assigned to itself, it stays
    EXPECT_EQ(copy("!"), "held!");
    copy = nullptr;
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_FALSE(copy);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(Callback, TakesFunctionsMutableLambdasAndNothing) {
  Callback<int(int)> function = &Twice;
  EXPECT_EQ(function(21), 42);
  Callback<int(int)> none = static_cast<int (*)(int)>(nullptr);
  EXPECT_FALSE(none);
  Callback<int()> counter = [n = 0]() mutable { return ++n; };
  counter();
  EXPECT_EQ(counter(), 2);
  Callback<int()> later = counter;  // the copy goes on from where it was
  EXPECT_EQ(later(), 3);
  EXPECT_EQ(counter(), 3);
  std::unique_ptr<int> owned = std::make_unique<int>(5);
  Callback<int(std::unique_ptr<int>)> sink = [](std::unique_ptr<int> p) { return *p; };
  EXPECT_EQ(sink(std::move(owned)), 5);
  Callback<void()> empty;
  EXPECT_FALSE(empty);
  empty = [] {};
  EXPECT_TRUE(empty);
}

}  // namespace
