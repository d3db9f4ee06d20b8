#pragma once
#include <string>

// Where both preference stores keep their files: the folder set by Use(), else
// $XDG_DATA_HOME/waarligt, else ~/.local/share/waarligt.
namespace DataFolder {

std::string Path();
// An empty path goes back to the default folder. Stores pick the change up on their next use.
// Releases this process's claim on the old folder and starts the save status over.
void Use(const std::string& path);
// The folder set by Use(), empty when the default is in force.
std::string Chosen();
// Grows with every Use(), so a store can tell that its folder changed.
unsigned Generation();
// `folder` + "/" + `name`.
std::string File(const std::string& name);

// One running game at a time writes a data folder: it holds an advisory lock on the
// folder's lock file, which the system drops when the process ends, however it ends.
enum class Claim {
  Owned,   // this process holds the lock
  InUse,   // another process does: the stores read, but do not write (reported once)
  NoLock,  // the lock file cannot be made (no folder, not writable): writes will tell why
};
// Takes the current folder for this process; again for the same folder, the same answer.
Claim ClaimFolder();
// True after ClaimFolder() found the current folder in use by another process.
bool InUseElsewhere();
// True while this process holds the current folder's lock: no one else writes there.
bool OwnedHere();
// The lock file's name in the folder.
constexpr const char* kLockFileName = "instance.lock";

}  // namespace DataFolder
