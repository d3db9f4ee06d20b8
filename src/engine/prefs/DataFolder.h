#pragma once
#include <string>

struct PrefsChanges;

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

// Who may write the folder when its files are not plain files that a lock file guards (the
// browser's storage, shared by the tabs of one site): the backend puts its own guard in.
class Guard {
 public:
  virtual ~Guard() = default;
  // Takes the folder for this process, as ClaimFolder() does with the lock file.
  virtual Claim Take(const std::string& folder) = 0;
  // A store that may not write offers its changes to the owner; true when they were handed
  // over (the owner writes them).
  virtual bool HandOver(const std::string& file, const PrefsChanges& changes) {
    (void)file;
    (void)changes;
    return false;
  }
};
// Null: the lock file again. Set before the first claim.
void UseGuard(Guard* guard);
// The owner has gone and the guard gave the folder to this process: the stores write from
// now on (after reading their files afresh, see FilePrefs::Rebase).
void OwnershipGained();
// A store that may not write hands its changes to the owner through the guard.
bool HandOver(const std::string& file, const PrefsChanges& changes);

}  // namespace DataFolder
