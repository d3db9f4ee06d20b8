#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonFile.h"
#include "rules/edit/JsonHelper.h"
#include "support/TempDataFolder.h"

namespace {

class JsonFileTest : public ::testing::Test {
 protected:
  TempDataFolder folder;
  FilePrefs& prefs = FilePrefs::Instance();
  const std::string file = "friesland-questions";

  static std::vector<QuestionMark> TwoEntries() {
    QuestionMark a("Dokkum", MapName::DOKKUM);
    QuestionMark b("Mijn plek", MapName::CUSTOM);
    b.level = 17;
    b.pos = {4.5f, 6, 0};
    return {a, b};
  }
};

}  // namespace

TEST_F(JsonFileTest, DocumentsLiveInTheStoreUnderTheirJsonKey) {
  JsonFile::WriteJSONQuestionsList(TwoEntries(), file);
  EXPECT_TRUE(prefs.HasKey("friesland-questions.json"));
  EXPECT_EQ(JsonFile::ReadJSON(file), JsonHelper::ToJson(TwoEntries(), true));
  EXPECT_EQ(JsonFile::ReadJSONQuestionsList(file), TwoEntries());

  const std::vector<MarkerMark> markers = {MarkerMark("plek", {1, 2, 0})};
  JsonFile::WriteJSONMarkersListOBS(markers, "friesland-markers");
  EXPECT_EQ(JsonFile::ReadJSONMarkersList("friesland-markers"), markers);

  // They reach the file with the store's flush.
  ASSERT_TRUE(prefs.Flush());
  FilePrefs reloaded(folder.File("prefs.txt"));
  EXPECT_EQ(reloaded.GetString("friesland-questions.json"), JsonFile::ReadJSON(file));
}

TEST_F(JsonFileTest, MissingEmptyOrBrokenDocumentsReadAsEmptyLists) {
  EXPECT_EQ(JsonFile::ReadJSON("never-written"), "");
  EXPECT_TRUE(JsonFile::ReadJSONQuestionsList("never-written").empty());
  for (const char* text : {"", "{}", "kapot", "{\"Items\":"}) {
    JsonFile::WriteJSON(text, file);
    EXPECT_TRUE(JsonFile::ReadJSONQuestionsList(file).empty()) << text;
    EXPECT_TRUE(JsonFile::ReadJSONMarkersList(file).empty()) << text;
  }
  // The broken ones are kept, so that the next save in edit mode overwrites no lost places.
  // ("{}" holds nothing to keep).
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable"), "kapot");
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.1"), "{\"Items\":");
  for (const char* text : {"[3]", "[4]"}) {
    JsonFile::WriteJSON(text, file);
    JsonFile::ReadJSONQuestionsList(file);
  }
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable"), "{\"Items\":") << "the oldest goes";
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.1"), "[3]");
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.2"), "[4]");
}

TEST_F(JsonFileTest, BackupOfAMissingDocumentRestoresHavingNone) {
  JsonFile::BackupJSON(file);
  EXPECT_TRUE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_FALSE(JsonFile::IsRestoreAChangeJSON(file));
  JsonFile::WriteJSONQuestionsList({TwoEntries()[0]}, file);
  EXPECT_TRUE(JsonFile::IsRestoreAChangeJSON(file));
  JsonFile::RestoreJSON(file);
  EXPECT_FALSE(prefs.HasKey("friesland-questions.json"));
  EXPECT_TRUE(JsonFile::ReadJSONQuestionsList(file).empty());
  EXPECT_FALSE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_FALSE(JsonFile::IsRestoreAChangeJSON(file));
}

TEST_F(JsonFileTest, RestoreWithoutABackupChangesNothing) {
  JsonFile::WriteJSONQuestionsList(TwoEntries(), file);
  const std::string saved = JsonFile::ReadJSON(file);
  JsonFile::RestoreJSON(file);
  EXPECT_EQ(JsonFile::ReadJSON(file), saved);
}

TEST_F(JsonFileTest, RestorePutsTheBackupBackAndRemovesIt) {
  JsonFile::WriteJSONQuestionsList(TwoEntries(), file);
  const std::string before = JsonFile::ReadJSON(file);
  JsonFile::BackupJSON(file);
  EXPECT_FALSE(JsonFile::IsRestoreAChangeJSON(file));

  auto edited = TwoEntries();
  edited[0].level = 18;
  JsonFile::WriteJSONQuestionsList(edited, file);
  EXPECT_TRUE(JsonFile::IsRestoreAChangeJSON(file));
  JsonFile::RestoreJSON(file);
  EXPECT_EQ(JsonFile::ReadJSON(file), before);
  EXPECT_FALSE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_TRUE(JsonFile::IsRestoreAChangeJSON(file));  // the backup reads empty now
}

TEST_F(JsonFileTest, TextsThatDifferOnlyInFormattingCountAsChanged) {
  JsonFile::WriteJSONQuestionsList(TwoEntries(), file);
  JsonFile::BackupJSON(file);
  JsonFile::WriteJSON(JsonHelper::ToJson(TwoEntries(), false), file);
  EXPECT_TRUE(JsonFile::IsRestoreAChangeJSON(file));
  JsonFile::WriteJSONQuestionsList(TwoEntries(), file);
  EXPECT_FALSE(JsonFile::IsRestoreAChangeJSON(file));
}
