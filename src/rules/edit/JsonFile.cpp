#include "rules/edit/JsonFile.h"

#include "engine/prefs/FilePrefs.h"
#include "rules/edit/JsonHelper.h"
#include "rules/edit/StoredList.h"

void JsonFile::WriteJSON(const std::string& jsonData, const std::string& file) {
  FilePrefs::Instance().SetString(Key(file), jsonData);
}

std::string JsonFile::ReadJSON(const std::string& file) {
  return FilePrefs::Instance().GetString(Key(file), "");
}

std::vector<QuestionMark> JsonFile::ReadJSONQuestionsList(const std::string& file) {
  const std::string text = ReadJSON(file);
  return text.empty() ? std::vector<QuestionMark>{} : StoredList::Read<QuestionMark>(Key(file), text);
}

std::vector<MarkerMark> JsonFile::ReadJSONMarkersList(const std::string& file) {
  const std::string text = ReadJSON(file);
  return text.empty() ? std::vector<MarkerMark>{} : StoredList::Read<MarkerMark>(Key(file), text);
}

void JsonFile::WriteJSONQuestionsList(const std::vector<QuestionMark>& questionMarks,
                                      const std::string& file) {
  WriteJSON(JsonHelper::ToJson(questionMarks, true), file);
}

void JsonFile::WriteJSONMarkersListOBS(const std::vector<MarkerMark>& markers, const std::string& file) {
  WriteJSON(JsonHelper::ToJson(markers, true), file);
}

void JsonFile::BackupJSON(const std::string& file) { WriteJSON(ReadJSON(file), BackupName(file)); }

void JsonFile::RestoreJSON(const std::string& file) {
  FilePrefs& prefs = FilePrefs::Instance();
  const std::string backupKey = Key(BackupName(file));
  if (!prefs.HasKey(backupKey)) return;
  const std::string backup = prefs.GetString(backupKey, "");
  // An empty backup was taken of no document: restoring it means having none again.
  if (backup.empty()) {
    prefs.DeleteKey(Key(file));
  } else {
    WriteJSON(backup, file);
  }
  prefs.DeleteKey(backupKey);
}

// The texts themselves are compared: equal hash codes of different texts would hide a change.
bool JsonFile::IsRestoreAChangeJSON(const std::string& file) {
  return ReadJSON(file) != ReadJSON(BackupName(file));
}

bool JsonFile::HasBackupJSON(const std::string& file) {
  return FilePrefs::Instance().HasKey(Key(BackupName(file)));
}
