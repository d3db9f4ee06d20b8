#include "rules/edit/EditSession.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"

namespace EditSession {
namespace {

// What this run did with sessions; a new data folder is another player's store.
struct Run {
  std::set<std::string> begun;   // documents whose session this run began
  std::set<std::string> putOff;  // interrupted sessions the player put off
};

Run& ThisRun() {
  static Run run;
  static unsigned generation = DataFolder::Generation();
  if (generation != DataFolder::Generation()) {
    generation = DataFolder::Generation();
    run = Run{};
  }
  return run;
}

std::set<std::string>& BegunThisRun() { return ThisRun().begun; }

void Close(const std::string& file) {
  FilePrefs::Instance().DeleteKey(MarkKey(file));
  BegunThisRun().erase(file);
  Write();
}

}  // namespace

std::string MarkKey(const std::string& file) { return file + ".editing"; }

void Begin(const std::string& file) {
  if (IsOpen(file)) {
    Log::Info("EditSession: the edits of " + file + " left without a decision go on");
  } else {
    JsonFile::Backup(file);
  }
  FilePrefs::Instance().SetBool(MarkKey(file), true);
  BegunThisRun().insert(file);
}

void Keep(const std::string& file) { Close(file); }

void Discard(const std::string& file) {
  JsonFile::Restore(file);
  Close(file);
}

bool IsOpen(const std::string& file) { return FilePrefs::Instance().GetBool(MarkKey(file), false); }

bool WasInterrupted(const std::string& file) {
  return IsOpen(file) && BegunThisRun().count(file) == 0 && ThisRun().putOff.count(file) == 0;
}

void PutOff(const std::string& file) { ThisRun().putOff.insert(file); }

bool HasChanges(const std::string& file) {
  return JsonFile::HasBackup(file) && JsonFile::IsRestoreAChange(file);
}

bool Write() {
  if (FilePrefs::Instance().Flush()) return true;
  Log::Error("EditSession: the edit could not be written; it is kept until the program ends");
  return false;
}

}  // namespace EditSession
