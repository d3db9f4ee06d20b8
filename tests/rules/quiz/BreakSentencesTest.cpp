#include <gtest/gtest.h>

#include <set>

#include "QuizFixture.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/quiz/BreakSentences.h"

namespace {
class BreakSentencesTest : public QuizFixture {
 protected:
  static std::vector<int32_t> StoredOrder() {
    return JsonDocument::FromJson<int32_t>(FilePrefs::Instance().GetString(BreakSentences::kIndexesKey, ""));
  }
  static int32_t StoredIndex() { return FilePrefs::Instance().GetInt(BreakSentences::kIndexKey, -100); }
};
}  // namespace

TEST_F(BreakSentencesTest, SentencesAreAllThere) {
  ASSERT_EQ(BreakSentences::kSentences.size(), 59u);
  for (const auto sentence : BreakSentences::kSentences) EXPECT_FALSE(sentence.empty());
  EXPECT_EQ(BreakSentences::kSentences[0], "neem een pauze");
  EXPECT_EQ(BreakSentences::kSentences[2], "kom even op adem");
  EXPECT_EQ(BreakSentences::kSentences[30], "tijd voor een tukje?");
  EXPECT_EQ(BreakSentences::kSentences[58], "kom even op adem");
}

TEST_F(BreakSentencesTest, FirstCallStoresANewOrderAndHandsOutItsLastElement) {
  const std::string sentence = BreakSentences::GetRandomSentence();
  const auto order = StoredOrder();
  ASSERT_EQ(order.size(), 59u);
  EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 59u);
  EXPECT_EQ(*std::min_element(order.begin(), order.end()), 0);
  EXPECT_EQ(*std::max_element(order.begin(), order.end()), 58);
  EXPECT_EQ(sentence, BreakSentences::kSentences[order.back()]);
  EXPECT_EQ(StoredIndex(), 57);
  EXPECT_EQ(FilePrefs::Instance().GetString(BreakSentences::kIndexesKey, "").rfind("{\"Items\":[", 0), 0u);
}

TEST_F(BreakSentencesTest, AnOrderIsWalkedToItsStartThenRenewed) {
  BreakSentences::GetRandomSentence();
  const auto order = StoredOrder();
  std::multiset<std::string> shown;
  shown.insert(std::string(BreakSentences::kSentences[order[58]]));
  for (int call = 2; call <= 59; ++call) {
    const std::string sentence = BreakSentences::GetRandomSentence();
    EXPECT_EQ(sentence, BreakSentences::kSentences[order[59 - call]]) << call;
    shown.insert(sentence);
  }
  EXPECT_EQ(StoredIndex(), -1);
  EXPECT_EQ(shown.size(), 59u);
  EXPECT_EQ(shown.count("kom even op adem"), 2u);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 58u);

  BreakSentences::GetRandomSentence();  // the 60th call makes a new order
  EXPECT_EQ(StoredIndex(), 57);
  EXPECT_NE(StoredOrder(), order);
}

TEST_F(BreakSentencesTest, ABrokenStoredOrderIsReplaced) {
  for (const char* stored : {"", "nonsense", "{\"Items\":[1,2,3]}", "{\"Items\":\"x\"}"}) {
    FilePrefs::Instance().SetString(BreakSentences::kIndexesKey, stored);
    FilePrefs::Instance().SetInt(BreakSentences::kIndexKey, 10);
    BreakSentences::GetRandomSentence();
    EXPECT_EQ(StoredOrder().size(), 59u) << stored;
    EXPECT_EQ(StoredIndex(), 57) << stored;
  }
}

TEST_F(BreakSentencesTest, AStoredOrderIsFollowedAndAnyNumberIsSafe) {
  FilePrefs::Instance().SetString(BreakSentences::kIndexesKey, "{\"Items\":[-1,64,4]}");
  FilePrefs::Instance().SetInt(BreakSentences::kIndexKey, 2);
  EXPECT_EQ(BreakSentences::GetRandomSentence(), "ontspan je");
  EXPECT_EQ(BreakSentences::GetRandomSentence(), "rust even uit");     // 64 modulo 59
  EXPECT_EQ(BreakSentences::GetRandomSentence(), "kom even op adem");  // -1 counts from the end
  EXPECT_EQ(StoredIndex(), -1);
}

TEST_F(BreakSentencesTest, ShuffleKeepsTheElements) {
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> empty;
  std::vector<int> one = {9};
  BreakSentences::Shuffle(list);
  BreakSentences::Shuffle(empty);
  BreakSentences::Shuffle(one);
  EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_NE(BreakSentences::CreateRandomList(), BreakSentences::CreateRandomList());
}
