#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "rules/quiz/Shuffle.h"

TEST(Shuffle, IntegerListIsAnEvenPermutation) {
  Random::InitState(3);
  std::map<std::vector<int32_t>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int32_t> list = {0, 1, 2};
    Shuffle::IntegerList(list);
    ++seen[list];
  }
  ASSERT_EQ(seen.size(), 6u);  // every order of three can come out, each about as often
  for (const auto& [order, count] : seen) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
}

TEST(Shuffle, ArrayListNeverPutsAnElementBackAtTheEnd) {
  Random::InitState(5);
  // With two elements the last is always put first, so the pair always swaps.
  for (int i = 0; i < 20; ++i) {
    std::vector<std::string> pair = {"a", "b"};
    Shuffle::ArrayList(pair);
    EXPECT_EQ(pair, (std::vector<std::string>{"b", "a"}));
  }
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7};
  Shuffle::ArrayList(list);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 7u);
  std::vector<int> one = {1};
  std::vector<int> none;
  Shuffle::ArrayList(one);
  Shuffle::ArrayList(none);
  EXPECT_EQ(one, std::vector<int>{1});
}
