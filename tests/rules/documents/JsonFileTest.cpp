#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonDocument.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"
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
  JsonFile::WriteList<QuestionMark>(TwoEntries(), file);
  EXPECT_TRUE(prefs.HasKey("friesland-questions.json"));
  EXPECT_EQ(JsonFile::Read(file), JsonDocument::ToJson(TwoEntries(), true));
  EXPECT_EQ(JsonFile::ReadList<QuestionMark>(file), TwoEntries());

  const std::vector<MarkerMark> markers = {MarkerMark("plek", {1, 2, 0})};
  JsonFile::WriteList<MarkerMark>(markers, "friesland-markers");
  EXPECT_EQ(JsonFile::ReadList<MarkerMark>("friesland-markers"), markers);

  // They reach the file with the store's flush.
  ASSERT_TRUE(prefs.Flush());
  FilePrefs reloaded(folder.File("prefs.txt"));
  EXPECT_EQ(reloaded.GetString("friesland-questions.json"), JsonFile::Read(file));
}

TEST_F(JsonFileTest, MissingEmptyOrBrokenDocumentsReadAsEmptyLists) {
  EXPECT_EQ(JsonFile::Read("never-written"), "");
  EXPECT_TRUE(JsonFile::ReadList<QuestionMark>("never-written").empty());
  for (const char* text : {"", "{}", "kapot", "{\"Items\":"}) {
    JsonFile::Write(text, file);
    EXPECT_TRUE(JsonFile::ReadList<QuestionMark>(file).empty()) << text;
    EXPECT_TRUE(JsonFile::ReadList<MarkerMark>(file).empty()) << text;
  }
  // The broken ones are kept, so that the next save in edit mode overwrites no lost places.
  // ("{}" holds nothing to keep).
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable"), "kapot");
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.1"), "{\"Items\":");
  for (const char* text : {"[3]", "[4]"}) {
    JsonFile::Write(text, file);
    JsonFile::ReadList<QuestionMark>(file);
  }
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable"), "{\"Items\":") << "the oldest goes";
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.1"), "[3]");
  EXPECT_EQ(prefs.GetString("friesland-questions.json.unreadable.2"), "[4]");
}

TEST_F(JsonFileTest, BackupOfAMissingDocumentRestoresHavingNone) {
  JsonFile::Backup(file);
  EXPECT_TRUE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_FALSE(JsonFile::IsRestoreAChange(file));
  JsonFile::WriteList<QuestionMark>({TwoEntries()[0]}, file);
  EXPECT_TRUE(JsonFile::IsRestoreAChange(file));
  JsonFile::Restore(file);
  EXPECT_FALSE(prefs.HasKey("friesland-questions.json"));
  EXPECT_TRUE(JsonFile::ReadList<QuestionMark>(file).empty());
  EXPECT_FALSE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_FALSE(JsonFile::IsRestoreAChange(file));
}

TEST_F(JsonFileTest, RestoreWithoutABackupChangesNothing) {
  JsonFile::WriteList<QuestionMark>(TwoEntries(), file);
  const std::string saved = JsonFile::Read(file);
  JsonFile::Restore(file);
  EXPECT_EQ(JsonFile::Read(file), saved);
}

TEST_F(JsonFileTest, RestorePutsTheBackupBackAndRemovesIt) {
  JsonFile::WriteList<QuestionMark>(TwoEntries(), file);
  const std::string before = JsonFile::Read(file);
  JsonFile::Backup(file);
  EXPECT_FALSE(JsonFile::IsRestoreAChange(file));

  auto edited = TwoEntries();
  edited[0].level = 18;
  JsonFile::WriteList<QuestionMark>(edited, file);
  EXPECT_TRUE(JsonFile::IsRestoreAChange(file));
  JsonFile::Restore(file);
  EXPECT_EQ(JsonFile::Read(file), before);
  EXPECT_FALSE(prefs.HasKey("friesland-questions.backup.json"));
  EXPECT_TRUE(JsonFile::IsRestoreAChange(file));  // the backup reads empty now
}

TEST_F(JsonFileTest, TextsThatDifferOnlyInFormattingCountAsChanged) {
  JsonFile::WriteList<QuestionMark>(TwoEntries(), file);
  JsonFile::Backup(file);
  JsonFile::Write(JsonDocument::ToJson(TwoEntries(), false), file);
  EXPECT_TRUE(JsonFile::IsRestoreAChange(file));
  JsonFile::WriteList<QuestionMark>(TwoEntries(), file);
  EXPECT_FALSE(JsonFile::IsRestoreAChange(file));
}
