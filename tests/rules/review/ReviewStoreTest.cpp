#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/PrefsText.h"
#include "rules/level/LevelProgress.h"
#include "rules/level/Levels.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/review/ReviewStore.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace {

CalendarDay Day(int n) { return CalendarDay::FromDate(2025, 3, 1)->Plus(n); }

const PlaceId kDokkum = PlaceId::OfMap(MapName::DOKKUM);
const PlaceId kSneek = PlaceId::OfMap(MapName::SNEEK);
const PlaceId kOwn = PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "Mijn School");

std::string Memory(const std::string& items) { return R"({"Items":[)" + items + "]}"; }

struct ReviewStoreTest : ::testing::Test {
  void SetUp() override { FilePrefs::Instance().DeleteAll(); }
  // A new run of the game: the store read from its file again.
  void Restart() { FilePrefs::UseDataFolder(folder.Path()); }
  TempDataFolder folder;
};

TEST_F(ReviewStoreTest, AnswersAndConfusionsSurviveAFlushAndARestart) {
  ReviewStore store;
  EXPECT_TRUE(store.Memory().Empty());
  EXPECT_TRUE(store.Confusions().Pairs().empty());
  store.NoteAnswer(kDokkum, 3, false, Day(0));
  store.NoteConfusion(kDokkum, kSneek, 3, Day(0));
  store.NoteAnswer(kOwn, 3, true, Day(0));
  store.NoteAnswer(kDokkum, 3, true, Day(1));
  const PlaceMemory memory = store.Memory();
  const ConfusionList confusions = store.Confusions();
  ASSERT_TRUE(FilePrefs::Instance().Flush());

  Restart();
  ReviewStore later;
  EXPECT_EQ(later.Memory(), memory);
  EXPECT_EQ(later.Confusions(), confusions);
  ASSERT_NE(later.Memory().Find(kDokkum), nullptr);
  EXPECT_EQ(later.Memory().Find(kDokkum)->box, 1);
  EXPECT_EQ(later.Memory().Find(kOwn)->place.Text(), "friesland/mijn school");
}

TEST_F(ReviewStoreTest, TheStoredForm) {
  ReviewStore store;
  store.NoteAnswer(kDokkum, 3, false, Day(0));
  store.NoteAnswer(kDokkum, 3, true, Day(1));
  store.NoteConfusion(kDokkum, kSneek, 3, Day(0));
  FilePrefs& prefs = FilePrefs::Instance();
  EXPECT_EQ(prefs.GetString("placememory"),
            R"({"Items":[{"p":"dokkum","w":3,"r":1,"f":1,"b":1,"l":"2025-03-02","d":"2025-03-03","s":0}]})");
  EXPECT_EQ(prefs.GetString("placeconfusions"),
            R"({"Items":[{"a":"dokkum","b":"sneek","w":3,"c":1,"l":"2025-03-01"}]})");
}

TEST_F(ReviewStoreTest, ADamagedRecordIsNothingLearnedForThatPlaceAlone) {
  const std::string good = R"({"p":"sneek","w":3,"r":2,"f":0,"b":2,"l":"2025-03-02","d":"2025-03-04","s":0})";
  struct Case {
    std::string what, record;
  };
  const std::vector<Case> cases = {
      {"box beyond the top",
       R"({"p":"dokkum","w":3,"r":1,"f":0,"b":7,"l":"2025-03-02","d":"2025-03-03","s":0})"},
      {"negative box", R"({"p":"dokkum","b":-1,"l":"2025-03-02","d":"2025-03-03"})"},
      {"no such day", R"({"p":"dokkum","b":1,"l":"2025-02-30","d":"2025-03-03"})"},
      {"a stamp, not a day", R"({"p":"dokkum","b":1,"l":"20250302T10:00:00Z","d":"2025-03-03"})"},
      {"no due day", R"({"p":"dokkum","b":1,"l":"2025-03-02"})"},
      {"no place", R"({"w":3,"b":1,"l":"2025-03-02","d":"2025-03-03"})"},
      {"empty place", R"({"p":"","b":1,"l":"2025-03-02","d":"2025-03-03"})"},
      {"box as text", R"({"p":"dokkum","b":"1","l":"2025-03-02","d":"2025-03-03"})"},
      {"negative count", R"({"p":"dokkum","r":-4,"b":1,"l":"2025-03-02","d":"2025-03-03"})"},
      {"count too large", R"({"p":"dokkum","r":99999999999,"b":1,"l":"2025-03-02","d":"2025-03-03"})"},
      {"not a record", R"(17)"},
      {"the same place again", R"({"p":"sneek","b":6,"l":"2025-03-02","d":"2025-04-03"})"},
  };
  for (const Case& c : cases) {
    FilePrefs& prefs = FilePrefs::Instance();
    prefs.DeleteAll();
    const std::string text = Memory(good + "," + c.record);
    prefs.SetString("placememory", text);
    LogCapture log;
    ReviewStore store;
    EXPECT_EQ(store.Memory().Find(kDokkum), nullptr) << c.what;
    ASSERT_NE(store.Memory().Find(kSneek), nullptr) << c.what;
    EXPECT_EQ(store.Memory().Find(kSneek)->box, 2) << c.what;
    EXPECT_EQ(store.Memory().Records().size(), 1u) << c.what;
    // Nothing is lost for good: the text is kept aside before it is written back.
    EXPECT_EQ(prefs.GetString("placememory.unreadable"), text) << c.what;
    store.NoteAnswer(kDokkum, 3, true, Day(5));
    EXPECT_EQ(PlaceMemory::FromDocument(prefs.GetString("placememory")).Records().size(), 2u) << c.what;
  }
}

TEST_F(ReviewStoreTest, ADocumentThatDoesNotReadIsNothingLearnedYet) {
  for (const std::string text :
       {"-", "{", "[]", R"({"Items":3})", "\xff\xfe", R"({"Items":[{"p":"dokkum",)"}) {
    FilePrefs& prefs = FilePrefs::Instance();
    prefs.DeleteAll();
    prefs.SetString("placememory", text);
    prefs.SetString("placeconfusions", text);
    LogCapture log;
    ReviewStore store;
    EXPECT_TRUE(store.Memory().Empty()) << text;
    EXPECT_TRUE(store.Confusions().Pairs().empty()) << text;
    EXPECT_EQ(prefs.GetString("placememory.unreadable"), text);
    EXPECT_EQ(prefs.GetString("placeconfusions.unreadable"), text);
  }
  // Of another type than text: read as nothing, nothing to keep aside.
  FilePrefs& prefs = FilePrefs::Instance();
  prefs.DeleteAll();
  prefs.SetInt("placememory", 4);
  ReviewStore store;
  EXPECT_TRUE(store.Memory().Empty());
  EXPECT_FALSE(prefs.HasKey("placememory.unreadable"));
}

TEST_F(ReviewStoreTest, DamagedConfusionsAreLeftOutOneByOne) {
  const std::string text = R"({"Items":[{"a":"dokkum","b":"sneek","w":3,"c":2,"l":"2025-03-01"},)"
                           R"({"a":"sneek","b":"sneek","w":3,"c":1,"l":"2025-03-01"},)"
                           R"({"a":"bolsward","b":"sneek","w":3,"c":0,"l":"2025-03-01"},)"
                           R"({"a":"franeker","b":"sneek","w":3,"c":1,"l":"gisteren"},)"
                           R"({"a":"dokkum","b":"sneek","w":3,"c":5,"l":"2025-03-02"}]})";
  FilePrefs::Instance().SetString("placeconfusions", text);
  LogCapture log;
  ReviewStore store;
  ASSERT_EQ(store.Confusions().Pairs().size(), 1u);
  EXPECT_EQ(store.Confusions().Between(kDokkum, kSneek), 2);
  EXPECT_EQ(FilePrefs::Instance().GetString("placeconfusions.unreadable"), text);
}

TEST_F(ReviewStoreTest, ReadAgainWhenTheStoredTextChangesUnderIt) {
  ReviewStore store;
  store.NoteAnswer(kDokkum, 3, true, Day(0));
  ReviewStore other;  // another owner, such as the next scene
  other.NoteAnswer(kSneek, 3, true, Day(0));
  EXPECT_NE(store.Memory().Find(kSneek), nullptr);
  store.NoteAnswer(kDokkum, 3, true, Day(1));
  EXPECT_EQ(other.Memory().Find(kDokkum)->box, 2);
  FilePrefs::Instance().DeleteAll();  // the options' reset
  EXPECT_TRUE(store.Memory().Empty());
  store.NoteAnswer(kSneek, 3, false, Day(2));
  EXPECT_EQ(store.Memory().Records().size(), 1u);
}

TEST_F(ReviewStoreTest, ManyConfusionsKeepTheLatest) {
  ReviewStore store;
  for (int n = 0; n < static_cast<int>(ConfusionList::kMaxPairs) + 10; ++n)
    store.NoteConfusion(kDokkum, PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, std::to_string(n)), 3,
                        Day(n));
  const ConfusionList& confusions = store.Confusions();
  ASSERT_EQ(confusions.Pairs().size(), ConfusionList::kMaxPairs);
  EXPECT_EQ(confusions.Between(kDokkum, PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "9")), 0);
  EXPECT_EQ(confusions.Between(kDokkum, PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "10")), 1);
  EXPECT_EQ(confusions.Between(kDokkum, PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "209")), 1);
}

// A prefs.txt as the game wrote it before places were remembered: stars, scores, a progress
// record, highscores, a custom place, a choice of questions, sound switches.
const std::string kOldStore =
    R"(3,1LevelHighScore : 0 : Int32 ; 3,1StarsEarnedHighest : 2 : Int32 ; MusicOn : True : Boolean ; )"
    R"(SfxOn : False : Boolean ; WAAR_FRIESLAND-Dokkum : 18 : Int32 ; )"
    R"(friesland-questions.json : {"Items"\:[{"name"\:"Mijn school","level"\:1,"marker"\:"custom","pos"\:{"x"\:1.5,"y"\:2,"z"\:0},"size"\:2,"type"\:0}]} : String ; )"
    R"(highscoreslocal : {"Items"\:[{"s"\:12,"p"\:"player","w"\:3,"q"\:"WAAR_FRIESLAND","d"\:"20251223T10\:00\:00Z"}]} : String ; )"
    R"(lastlevelplayed : 3,1 : String ; )"
    R"(progress3,1 : {"Items"\:[{"n"\:1,"d"\:"20251223T10\:00\:00Z","s"\:25,"l"\:10,"a"\:12,"c"\:10,"t"\:31.5,"m"\:true}]} : String)";

TEST_F(ReviewStoreTest, AStoreOfTodaysGameLoadsUnchangedAndPlaysTheSame) {
  folder.Write("prefs.txt", kOldStore);
  Restart();
  ReviewStore store;
  EXPECT_TRUE(store.Memory().Empty());
  EXPECT_TRUE(store.Confusions().Pairs().empty());
  EXPECT_FALSE(FilePrefs::Instance().HasKey("placememory"));  // reading writes nothing

  // What a level reads is what it read before.
  const LevelProgress progress;
  EXPECT_EQ(progress.BestStars({3, 1}), 2);
  ASSERT_EQ(progress.Records({3, 1}).size(), 1u);
  EXPECT_EQ(progress.Records({3, 1})[0].s, 25);
  const Questionnaire friesland(QuestionName::WAAR_FRIESLAND);
  ASSERT_NE(friesland.FindQuestionByMarkerNameInAllQuestions("mijn school"), nullptr);
  EXPECT_EQ(friesland.FindQuestionByMarkerNameInAllQuestions("dokkum")->difficulty, 18);

  // A play's answers add the two documents and change nothing else.
  store.NoteAnswer(kOwn, 3, true, Day(0));
  store.NoteAnswer(kDokkum, 3, false, Day(0));
  store.NoteConfusion(kDokkum, kOwn, 3, Day(0));
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  const PrefsText::Decoded before = PrefsText::Decode(kOldStore);
  PrefsText::Decoded after = PrefsText::Decode(folder.Read("prefs.txt"));
  ASSERT_TRUE(after.Whole());
  EXPECT_EQ(after.table.size(), before.table.size() + 2);
  after.table.erase("placememory");
  after.table.erase("placeconfusions");
  EXPECT_EQ(after.table, before.table);
  for (const auto& [key, value] : before.table) EXPECT_NE(key.find("place"), 0u) << key;
}

TEST_F(ReviewStoreTest, AnOlderGameKeepsTheNewKeysAsTheyStand) {
  // An older game reads the whole table and writes every key back, known to it or not.
  ReviewStore store;
  store.NoteAnswer(kDokkum, 3, true, Day(0));
  store.NoteConfusion(kDokkum, kSneek, 3, Day(0));
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  const std::string written = folder.Read("prefs.txt");
  const PrefsText::Decoded decoded = PrefsText::Decode(written);
  ASSERT_TRUE(decoded.Whole());
  EXPECT_EQ(PrefsText::Encode(decoded.table), written);
}

}  // namespace
