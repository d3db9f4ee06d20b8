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

// One running game at a time writes a data folder. A game that cannot be sure it is the only
// one plays on without saving, and the player is told (SaveStatus).
enum class Claim {
  Owned,   // this process holds the folder's lock
  InUse,   // another process does: the stores read, but do not write
  NoLock,  // no lock can be had (no folder, no locking there): the stores read, but do not write
};

// Who may write the folder. The desktop's own guard locks the folder itself (and, for older
// versions of the game, its lock file); a backend whose stores live elsewhere brings its own
// (the browser's storage, shared by the tabs of one site).
class Guard {
 public:
  virtual ~Guard() = default;
  // Takes `folder` for this process (making it when missing); on NoLock `error` says why
  // (errno, or 0).
  virtual Claim Take(const std::string& folder, int& error) = 0;
  // Whether the folder now at `folder` is still the one taken (it may have been removed and
  // made anew since).
  virtual bool Holds(const std::string& folder) {
    (void)folder;
    return true;
  }
  virtual void Release() {}
  // A store that may not write offers its changes to the owner; true when they were handed
  // over (the owner writes them).
  virtual bool HandOver(const std::string& file, const PrefsChanges& changes) {
    (void)file;
    (void)changes;
    return false;
  }
};
// The guard of later claims; null: the build's own (the folder lock on the desktop; in a
// browser tab, the tab owns its storage). Releases the current claim.
void UseGuard(Guard* guard);

// Takes the current folder for this process; again for the same folder, the same answer.
// InUse and NoLock are reported to SaveStatus.
Claim ClaimFolder();
// True after ClaimFolder() found the current folder in use by another process.
bool InUseElsewhere();
// True while this process holds the current folder's lock: no one else writes there.
bool OwnedHere();
// Whether the stores may write the current folder now: it is claimed (now, if not yet) and is
// still the folder claimed. A folder made anew under the game is claimed again; one that
// another game took meanwhile is not written (reported as in use).
bool MayWrite();
// The lock file of older versions of the game, which still lock it.
constexpr const char* kLockFileName = "instance.lock";

// The owner has gone and the guard gave the folder to this process: the stores write from
// now on (after reading their files afresh, see FilePrefs::Rebase).
void OwnershipGained();
// A store that may not write hands its changes to the owner through the guard.
bool HandOver(const std::string& file, const PrefsChanges& changes);

}  // namespace DataFolder
