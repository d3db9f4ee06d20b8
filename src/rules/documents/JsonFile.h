#pragma once
#include <string>
#include <vector>

#include "rules/documents/JsonDocument.h"
#include "rules/documents/StoredList.h"

// The custom documents: JSON texts in the file-backed store under file + ".json". They reach
// storage with the store's next flush.
class JsonFile {
 public:
  static void Write(const std::string& jsonData, const std::string& file);
  // The stored text, or the empty string.
  static std::string Read(const std::string& file);
  // The records of a list document; empty when missing, empty or unreadable; a broken text
  // is kept aside first (StoredList).
  template <class T>
  static std::vector<T> ReadList(const std::string& file) {
    const std::string text = Read(file);
    return text.empty() ? std::vector<T>{} : StoredList::Read<T>(Key(file), text);
  }
  // Indented by four spaces.
  template <class T>
  static void WriteList(const std::vector<T>& items, const std::string& file) {
    Write(JsonDocument::ToJson(items, true), file);
  }

  // Copies the current text (empty when absent) over the backup.
  static void Backup(const std::string& file);
  // Puts the backup back and removes it; an empty backup (taken when there was no
  // document) removes the document. Without a backup nothing changes.
  static void Restore(const std::string& file);
  // Whether the current text differs from the backup, formatting included.
  static bool IsRestoreAChange(const std::string& file);
  // Whether a backup is stored (an empty one too).
  static bool HasBackup(const std::string& file);

 private:
  static std::string Key(const std::string& file) { return file + ".json"; }
  static std::string BackupName(const std::string& file) { return file + ".backup"; }
};
