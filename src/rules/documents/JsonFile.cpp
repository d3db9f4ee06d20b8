#include "rules/documents/JsonFile.h"

#include "engine/prefs/FilePrefs.h"

void JsonFile::Write(const std::string& jsonData, const std::string& file) {
  FilePrefs::Instance().SetString(Key(file), jsonData);
}

std::string JsonFile::Read(const std::string& file) { return FilePrefs::Instance().GetString(Key(file), ""); }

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

bool JsonFile::HasBackup(const std::string& file) {
  return FilePrefs::Instance().HasKey(Key(BackupName(file)));
}
