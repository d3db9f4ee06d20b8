#include "rules/edit/JsonFile.h"

#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonHelper.h"
#include "rules/edit/StoredList.h"

void JsonFile::Write(const std::string& jsonData, const std::string& file) {
  FilePrefs::Instance().SetString(Key(file), jsonData);
}

std::string JsonFile::Read(const std::string& file) { return FilePrefs::Instance().GetString(Key(file), ""); }

std::vector<QuestionMark> JsonFile::ReadQuestionsList(const std::string& file) {
  const std::string text = Read(file);
  return text.empty() ? std::vector<QuestionMark>{} : StoredList::Read<QuestionMark>(Key(file), text);
}

std::vector<MarkerMark> JsonFile::ReadMarkersList(const std::string& file) {
  const std::string text = Read(file);
  return text.empty() ? std::vector<MarkerMark>{} : StoredList::Read<MarkerMark>(Key(file), text);
}

void JsonFile::WriteQuestionsList(const std::vector<QuestionMark>& questionMarks, const std::string& file) {
  Write(JsonHelper::ToJson(questionMarks, true), file);
}

void JsonFile::WriteMarkersList(const std::vector<MarkerMark>& markers, const std::string& file) {
  Write(JsonHelper::ToJson(markers, true), file);
}

void JsonFile::Backup(const std::string& file) { Write(Read(file), BackupName(file)); }

void JsonFile::Restore(const std::string& file) {
  FilePrefs& prefs = FilePrefs::Instance();
  const std::string backupKey = Key(BackupName(file));
  if (!prefs.HasKey(backupKey)) return;
  const std::string backup = prefs.GetString(backupKey, "");
  // An empty backup was taken of no document: restoring it means having none again.
  if (backup.empty()) {
    prefs.DeleteKey(Key(file));
  } else {
    Write(backup, file);
  }
  prefs.DeleteKey(backupKey);
}

// The texts themselves are compared: equal hash codes of different texts would hide a change.
bool JsonFile::IsRestoreAChange(const std::string& file) { return Read(file) != Read(BackupName(file)); }
