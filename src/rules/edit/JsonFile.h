#pragma once
#include <string>
#include <vector>

#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"

// The custom documents: JSON texts in the file-backed store under file + ".json". They reach
// storage with the store's next flush.
class JsonFile {
 public:
  static void WriteJSON(const std::string& jsonData, const std::string& file);
  // The stored text, or the empty string.
  static std::string ReadJSON(const std::string& file);
  // Empty when missing, empty or unreadable; a broken text is kept aside first (StoredList).
  static std::vector<QuestionMark> ReadJSONQuestionsList(const std::string& file);
  static std::vector<MarkerMark> ReadJSONMarkersList(const std::string& file);
  static void WriteJSONQuestionsList(const std::vector<QuestionMark>& questionMarks, const std::string& file);
  // Not called by the game.
  static void WriteJSONMarkersListOBS(const std::vector<MarkerMark>& markers, const std::string& file);

  // Copies the current text (empty when absent) over the backup.
  static void BackupJSON(const std::string& file);
  // Puts the backup back and removes it; an empty backup (taken when there was no
  // document) removes the document. Without a backup nothing changes.
  static void RestoreJSON(const std::string& file);
  // Whether the current text differs from the backup, formatting included.
  static bool IsRestoreAChangeJSON(const std::string& file);
  // Whether a backup is stored (an empty one too).
  static bool HasBackupJSON(const std::string& file);

 private:
  static std::string Key(const std::string& file) { return file + ".json"; }
  static std::string BackupName(const std::string& file) { return file + ".backup"; }
};
