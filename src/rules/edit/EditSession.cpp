#include "rules/edit/EditSession.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"

namespace EditSession {
namespace {

// The documents whose session this run began or put off: none of them is asked about again
// in this run. A new data folder is another player's store.
std::vector<std::string>& SeenThisRun() {
  static std::vector<std::string> seen;
  static unsigned generation = DataFolder::Generation();
  if (generation != DataFolder::Generation()) {
    generation = DataFolder::Generation();
    seen.clear();
  }
  return seen;
}

bool Seen(const std::string& file) {
  const std::vector<std::string>& seen = SeenThisRun();
  return std::find(seen.begin(), seen.end(), file) != seen.end();
}

void See(const std::string& file) {
  if (!Seen(file)) SeenThisRun().push_back(file);
}

void Close(const std::string& file) {
  FilePrefs::Instance().DeleteKey(MarkKey(file));
  Write();
}

}  // namespace

std::string MarkKey(const std::string& file) { return file + ".editing"; }

void Begin(const std::string& file) {
  if (IsOpen(file)) {
    Log::Info("EditSession: " + file + ": the open session goes on");
  } else {
    JsonFile::Backup(file);
  }
  FilePrefs::Instance().SetBool(MarkKey(file), true);
  See(file);
}

void Keep(const std::string& file) { Close(file); }

void Discard(const std::string& file) {
  JsonFile::Restore(file);
  Close(file);
}

bool IsOpen(const std::string& file) { return FilePrefs::Instance().GetBool(MarkKey(file), false); }

bool WasInterrupted(const std::string& file) { return IsOpen(file) && !Seen(file); }

void PutOff(const std::string& file) { See(file); }

bool HasChanges(const std::string& file) {
  return JsonFile::HasBackup(file) && JsonFile::IsRestoreAChange(file);
}

bool Write() {
  if (FilePrefs::Instance().Flush()) return true;
  Log::Error("EditSession: the edit is not written");
  return false;
}

}  // namespace EditSession
