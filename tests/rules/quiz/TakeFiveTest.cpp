#include <gtest/gtest.h>

#include <set>

#include "QuizFixture.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonHelper.h"
#include "rules/quiz/TakeFive.h"

namespace {
class TakeFiveTest : public QuizFixture {
 protected:
  static std::vector<int32_t> StoredOrder() {
    return JsonHelper::FromJson<int32_t>(FilePrefs::Instance().GetString(TakeFive::IndexesKey, ""));
  }
  static int32_t StoredIndex() { return FilePrefs::Instance().GetInt(TakeFive::IndexKey, -100); }
};
}  // namespace

TEST_F(TakeFiveTest, SentencesAreAllThere) {
  ASSERT_EQ(TakeFive::sentences.size(), 59u);
  for (const auto sentence : TakeFive::sentences) EXPECT_FALSE(sentence.empty());
  EXPECT_EQ(TakeFive::sentences[0], "neem een pauze");
  EXPECT_EQ(TakeFive::sentences[2], "kom even op adem");
  EXPECT_EQ(TakeFive::sentences[30], "tijd voor een tukje?");
  EXPECT_EQ(TakeFive::sentences[58], "kom even op adem");
}

TEST_F(TakeFiveTest, FirstCallStoresANewOrderAndHandsOutItsLastElement) {
  const std::string sentence = TakeFive::GetRandomSentence();
  const auto order = StoredOrder();
  ASSERT_EQ(order.size(), 59u);
  EXPECT_EQ(std::set<int32_t>(order.begin(), order.end()).size(), 59u);
  EXPECT_EQ(*std::min_element(order.begin(), order.end()), 0);
  EXPECT_EQ(*std::max_element(order.begin(), order.end()), 58);
  EXPECT_EQ(sentence, TakeFive::sentences[order.back()]);
  EXPECT_EQ(StoredIndex(), 57);
  EXPECT_EQ(FilePrefs::Instance().GetString(TakeFive::IndexesKey, "").rfind("{\"Items\":[", 0), 0u);
}

TEST_F(TakeFiveTest, AnOrderIsWalkedToItsStartThenRenewed) {
  TakeFive::GetRandomSentence();
  const auto order = StoredOrder();
  std::multiset<std::string> shown;
  shown.insert(std::string(TakeFive::sentences[order[58]]));
  for (int call = 2; call <= 59; ++call) {
    const std::string sentence = TakeFive::GetRandomSentence();
    EXPECT_EQ(sentence, TakeFive::sentences[order[59 - call]]) << call;
    shown.insert(sentence);
  }
  EXPECT_EQ(StoredIndex(), -1);
  EXPECT_EQ(shown.size(), 59u);
  EXPECT_EQ(shown.count("kom even op adem"), 2u);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 58u);

  TakeFive::GetRandomSentence();  // the 60th call makes a new order
  EXPECT_EQ(StoredIndex(), 57);
  EXPECT_NE(StoredOrder(), order);
}

TEST_F(TakeFiveTest, ABrokenStoredOrderIsReplaced) {
  for (const char* stored : {"", "nonsense", "{\"Items\":[1,2,3]}", "{\"Items\":\"x\"}"}) {
    FilePrefs::Instance().SetString(TakeFive::IndexesKey, stored);
    FilePrefs::Instance().SetInt(TakeFive::IndexKey, 10);
    TakeFive::GetRandomSentence();
    EXPECT_EQ(StoredOrder().size(), 59u) << stored;
    EXPECT_EQ(StoredIndex(), 57) << stored;
  }
}

TEST_F(TakeFiveTest, AStoredOrderIsFollowedAndAnyNumberIsSafe) {
  FilePrefs::Instance().SetString(TakeFive::IndexesKey, "{\"Items\":[-1,64,4]}");
  FilePrefs::Instance().SetInt(TakeFive::IndexKey, 2);
  EXPECT_EQ(TakeFive::GetRandomSentence(), "ontspan je");
  EXPECT_EQ(TakeFive::GetRandomSentence(), "rust even uit");     // 64 modulo 59
  EXPECT_EQ(TakeFive::GetRandomSentence(), "kom even op adem");  // -1 counts from the end
  EXPECT_EQ(StoredIndex(), -1);
}

TEST_F(TakeFiveTest, ShuffleKeepsTheElements) {
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> empty;
  std::vector<int> one = {9};
  TakeFive::Shuffle(list);
  TakeFive::Shuffle(empty);
  TakeFive::Shuffle(one);
  EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_NE(TakeFive::createRandomList(), TakeFive::createRandomList());
}
