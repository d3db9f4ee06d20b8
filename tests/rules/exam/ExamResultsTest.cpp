#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/StoredList.h"
#include "rules/exam/ExamResults.h"
#include "rules/exam/ExamSheet.h"
#include "rules/exam/ExamText.h"
#include "rules/exam/PlayRules.h"
#include "support/TempDataFolder.h"

namespace {

class ExamTest : public ::testing::Test {
 protected:
  void SetUp() override { Clock::SetFixedNow({2025, 1, 4, 10, 15, 30}); }
  void TearDown() override { Clock::ClearFixedNow(); }

  static ExamResult Numbered(int n) {
    ExamSheet sheet;
    sheet.Record("Dokkum", "Sneek", n % 2 == 0);
    return sheet.Finish("3," + std::to_string(n % 4 + 1), 12, static_cast<float>(n));
  }

  TempDataFolder folder;
  FilePrefs& prefs = FilePrefs::Instance();
};

}  // namespace

TEST_F(ExamTest, TheSheetKeepsEveryWrongAnswerAndScoresWhatEndedRight) {
  ExamSheet sheet;
  sheet.Record("Dokkum", "Sneek", false);
  sheet.Record("Sneek", "Sneek", true);
  sheet.Record("Dokkum", "Drachten", false);
  sheet.Record("Dokkum", "Dokkum", true);
  sheet.Record("Harlingen", "Harlinge", false);
  EXPECT_EQ(sheet.Score(), 2);
  const ExamResult result = sheet.Finish("3,1", 12, 95.5f);
  EXPECT_EQ(result.level, "3,1");
  EXPECT_EQ(result.date, "20250104T10:15:30Z");
  EXPECT_EQ(result.score, 2);
  EXPECT_EQ(result.questions, 12);
  EXPECT_EQ(result.wrong,
            (std::vector<ExamMistake>{{"Dokkum", {"Sneek", "Drachten"}}, {"Harlingen", {"Harlinge"}}}));

  EXPECT_EQ(ExamText::LevelLine(result), "Friesland: plaatsen, aanwijzen");
  EXPECT_EQ(ExamText::WhenLine(result), "za 4 jan 2025, 10:15");
  EXPECT_EQ(ExamText::ScoreLine(result), "2 van de 12 goed");
  EXPECT_EQ(ExamText::TimeLine(result), "Tijd: 1:36");
  EXPECT_EQ(ExamText::MistakeLine(result.wrong[0]), "Dokkum: Sneek, Drachten");
  EXPECT_EQ(ExamText::ListLine(result),
            "za 4 jan 2025, 10:15 - Friesland: plaatsen, aanwijzen - 2 van de 12 goed");
  ExamResult unknown = result;
  unknown.level = "99,9";
  unknown.seconds = -3;
  EXPECT_EQ(ExamText::LevelLine(unknown), "99,9");
  EXPECT_EQ(ExamText::TimeLine(unknown), "Tijd: 0:00");
}

TEST_F(ExamTest, TheLastTenAreKeptNewestFirstAsAStoredList) {
  for (int n = 1; n <= 12; ++n) ExamResults::Add(Numbered(n));
  const std::vector<ExamResult> results = ExamResults::Read();
  ASSERT_EQ(results.size(), ExamResults::kKept);
  EXPECT_EQ(results.front(), Numbered(12));
  EXPECT_EQ(results.back(), Numbered(3));
  // The form of every stored list, read back whole by the shared reader.
  JsonDocument::Reading reading = JsonDocument::Reading::Unreadable;
  const std::vector<ExamResult> stored =
      JsonDocument::FromJson<ExamResult>(prefs.GetString(ExamResults::kPrefsKey), &reading);
  EXPECT_EQ(reading, JsonDocument::Reading::Whole);
  EXPECT_EQ(stored.size(), 10u);
  ASSERT_TRUE(prefs.Flush());
  FilePrefs reloaded(folder.File("prefs.txt"));
  EXPECT_EQ(reloaded.GetString(ExamResults::kPrefsKey), prefs.GetString(ExamResults::kPrefsKey));
}

TEST_F(ExamTest, DamagedStoredResultsReadAsFarAsTheyGoAndAreKeptAside) {
  const std::string good = JsonDocument::ToJson(std::vector<ExamResult>{Numbered(1), Numbered(2)});
  const std::string goodRecords = good.substr(good.find('[') + 1, good.rfind(']') - good.find('[') - 1);
  std::vector<ExamResult> many;
  for (int i = 0; i < 1000; ++i) many.push_back(Numbered(i));
  const std::string thousand = JsonDocument::ToJson(many);
  struct Case {
    const char* what;
    std::string text;
    size_t read;
    bool keptAside;
  } cases[] = {
      {"not JSON", "kapot", 0, true},
      {"cut", good.substr(0, good.size() - 20), 0, true},
      {"no list", "{}", 0, false},
      {"a bad date", "{\"Items\":[" + goodRecords + ",{\"level\":\"3,1\",\"date\":\"gisteren\"}]}", 2, true},
      {"no level", "{\"Items\":[{\"date\":\"20250104T10:15:30Z\"}]}", 0, true},
      {"a broken list of mistakes",
       "{\"Items\":[{\"level\":\"3,1\",\"date\":\"20250104T10:15:30Z\",\"wrong\":5}]}", 0, true},
      {"a number among the answers",
       "{\"Items\":[{\"level\":\"3,1\",\"date\":\"20250104T10:15:30Z\",\"wrong\":[{\"place\":\"Dokkum\","
       "\"given\":[7]}]}]}",
       0, true},
      {"a thousand", thousand, 10, false},
  };
  for (const Case& c : cases) {
    prefs.DeleteAll();
    prefs.SetString(ExamResults::kPrefsKey, c.text);
    EXPECT_EQ(ExamResults::Read().size(), c.read) << c.what;
    EXPECT_EQ(prefs.HasKey(StoredList::CopyKey(ExamResults::kPrefsKey, 0)), c.keptAside) << c.what;
    if (c.keptAside) {
      EXPECT_EQ(prefs.GetString(StoredList::CopyKey(ExamResults::kPrefsKey, 0)), c.text) << c.what;
    }
  }
  // Adding to a damaged list keeps what read and the copy of the rest.
  prefs.DeleteAll();
  prefs.SetString(ExamResults::kPrefsKey, "{\"Items\":[" + goodRecords + ",7]}");
  ExamResults::Add(Numbered(3));
  EXPECT_EQ(ExamResults::Read(), (std::vector<ExamResult>{Numbered(3), Numbered(2), Numbered(1)}));
  EXPECT_TRUE(prefs.HasKey(StoredList::CopyKey(ExamResults::kPrefsKey, 0)));
}

TEST(PlayRules, ATestTeachesNothingWhilePracticeDoes) {
  const PlayRules exam = PlayRules::Exam();
  EXPECT_FALSE(exam.namesWrongPlace || exam.showsAnswerAfterThreeTries || exam.showsPaceLine);
  EXPECT_TRUE(exam.keepsExamResult);
  const PlayRules practice = PlayRules::Practice();
  EXPECT_TRUE(practice.namesWrongPlace && practice.showsAnswerAfterThreeTries && practice.showsPaceLine);
  EXPECT_FALSE(practice.keepsExamResult);
}
