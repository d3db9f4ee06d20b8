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

// One running game at a time writes a data folder. A game that cannot be sure it is the only
// one plays on without saving, and the player is told (SaveStatus).
enum class Claim {
  Owned,   // this process holds the folder's lock
  InUse,   // another process does: the stores read, but do not write
  NoLock,  // no lock can be had (no folder, no locking there): the stores read, but do not write
};

// How a folder is held by one process. The desktop locks the folder itself (and, for older
// versions of the game, its lock file); a backend whose stores live elsewhere may bring its
// own way of telling that it is the only writer (UseLock).
class Lock {
 public:
  virtual ~Lock() = default;
  // Takes `folder` (making it when missing); on NoLock `error` says why (errno, or 0).
  virtual Claim Take(const std::string& folder, int& error) = 0;
  // Whether the folder now at `folder` is still the one taken (it may have been removed and
  // made anew since).
  virtual bool Holds(const std::string& folder) = 0;
  virtual void Release() = 0;
};
// The lock of later claims; null: the build's own (a folder lock on the desktop, none needed
// in a browser tab). Releases the current claim.
void UseLock(Lock* lock);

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

}  // namespace DataFolder
