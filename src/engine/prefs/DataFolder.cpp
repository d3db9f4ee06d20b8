#include "engine/prefs/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/prefs/FileOps.h"
#include "engine/prefs/SaveStatus.h"

namespace DataFolder {
namespace {

#ifdef __EMSCRIPTEN__
// A browser tab has storage of its own and no second process on it.
class BuiltInGuard final : public Guard {
 public:
  Claim Take(const std::string&, int& error) override {
    error = 0;
    return Claim::Owned;
  }
  bool Holds(const std::string&) override { return true; }
  void Release() override {}
};
#else
// An advisory lock on the folder itself: it cannot be deleted, replaced or made unopenable
// under the game as a lock file can. The system drops it when the process ends, however it
// ends. Older versions lock the file kLockFileName in it, so that lock is taken too where
// the file can be opened at all.
class BuiltInGuard final : public Guard {
 public:
  Claim Take(const std::string& folder, int& error) override {
    Release();
    error = 0;
    if (!FileOps::System().CreateDirectories(folder)) {
      error = FileOps::System().LastError();
      return Claim::NoLock;
    }
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
      error = errno;
      return Claim::NoLock;
    }
    const Claim claim = Flock(folder_, error);
    struct stat info {};
    if (claim == Claim::Owned && ::fstat(folder_, &info) != 0) {
      error = errno;
      Release();
      return Claim::NoLock;
    }
    if (claim != Claim::Owned) {
      Release();
      return claim;
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
    // Not a FIFO's open that waits for a writer, and never a link followed out of the folder.
    const std::string file = folder + "/" + kLockFileName;
    oldLock_ = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    int ignored = 0;
    if (oldLock_ >= 0 && Flock(oldLock_, ignored) == Claim::InUse) {
      Release();
      return Claim::InUse;
    }
    return Claim::Owned;
  }

  bool Holds(const std::string& folder) override {
    struct stat info {};
    return folder_ >= 0 && ::stat(folder.c_str(), &info) == 0 && info.st_dev == device_ &&
           info.st_ino == inode_;
  }

  void Release() override {
    // Closing drops the lock.
    if (folder_ >= 0) ::close(folder_);
    if (oldLock_ >= 0) ::close(oldLock_);
    folder_ = oldLock_ = -1;
  }

  ~BuiltInGuard() override { Release(); }

 private:
  static Claim Flock(int fd, int& error) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno == EWOULDBLOCK) return Claim::InUse;
      error = errno;
      return Claim::NoLock;
    }
    return Claim::Owned;
  }

  int folder_ = -1;
  int oldLock_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};
#endif

struct State {
  std::string override;
  unsigned generation = 0;
  bool claimed = false;
  Claim claim = Claim::NoLock;
  Guard* chosenGuard = nullptr;
};

State& Current() {
  static State state;
  return state;
}

Guard& CurrentGuard() {
  static BuiltInGuard builtIn;
  Guard* chosen = Current().chosenGuard;
  return chosen ? *chosen : builtIn;
}

std::string DefaultPath() {
  // The data home counts only when absolute, as relative ones are to be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/waarligt";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/waarligt";
  return "waarligt";
}

void Release(State& state) {
  CurrentGuard().Release();
  state.claimed = false;
  state.claim = Claim::NoLock;
}

// The cause the player is told of a folder that cannot be claimed: that the game cannot tell
// it is the only one when locking itself failed, else what stops it (no folder, no access).
SaveStatus::Cause NoLockCause(int error) {
  switch (error) {
    case 0:
    case ENOLCK:
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
      return SaveStatus::Cause::NoLock;
    default:
      return SaveStatus::CauseOf(error);
  }
}

}  // namespace

std::string Path() { return Current().override.empty() ? DefaultPath() : Current().override; }

std::string Chosen() { return Current().override; }

void Use(const std::string& path) {
  State& state = Current();
  Release(state);
  state.override = path;
  ++state.generation;
  SaveStatus::Reset();
}

void UseGuard(Guard* guard) {
  State& state = Current();
  Release(state);
  state.chosenGuard = guard;
}

unsigned Generation() { return Current().generation; }

std::string File(const std::string& name) {
  std::string folder = Path();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + "/" + name;
}

Claim ClaimFolder() {
  State& state = Current();
  if (state.claimed) return state.claim;
  state.claimed = true;
  int error = 0;
  state.claim = CurrentGuard().Take(Path(), error);
  if (state.claim != Claim::Owned) {
    const bool inUse = state.claim == Claim::InUse;
    Log::Warning(Path() + (inUse ? ": another running game owns it" : ": cannot be locked") +
                 "; this game does not write it");
    SaveStatus::Report({inUse ? SaveStatus::Cause::FolderInUse : NoLockCause(error), Path(), error});
  }
  return state.claim;
}

bool InUseElsewhere() { return Current().claimed && Current().claim == Claim::InUse; }

bool OwnedHere() { return Current().claimed && Current().claim == Claim::Owned; }

bool MayWrite() {
  State& state = Current();
  if (ClaimFolder() != Claim::Owned) return false;
  if (CurrentGuard().Holds(Path())) return true;
  // Removed (or moved away) and made anew while the game ran: the new one is claimed like
  // any folder; whoever got it first writes it.
  Log::Warning(Path() + ": replaced while the game ran; claimed again");
  Release(state);
  return ClaimFolder() == Claim::Owned;
}

void OwnershipGained() {
  State& state = Current();
  state.claimed = true;
  state.claim = Claim::Owned;
}

bool HandOver(const std::string& file, const PrefsChanges& changes) {
  return InUseElsewhere() && CurrentGuard().HandOver(file, changes);
}

}  // namespace DataFolder
