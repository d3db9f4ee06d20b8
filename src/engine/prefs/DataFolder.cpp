#include "engine/prefs/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "engine/prefs/FileOps.h"
#include "engine/prefs/SaveStatus.h"

namespace DataFolder {
namespace {

struct State {
  std::string override;
  unsigned generation = 0;
  bool claimed = false;
  Claim claim = Claim::NoLock;
  int lockHandle = -1;
  Guard* guard = nullptr;
};

State& Current() {
  static State state;
  return state;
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
#ifndef __EMSCRIPTEN__
  if (state.lockHandle >= 0) ::close(state.lockHandle);  // closing drops the lock
#endif
  state.lockHandle = -1;
  state.claimed = false;
  state.claim = Claim::NoLock;
}

// Without a guard of the backend's a browser tab owns its storage (nothing to lock there).
Claim Lock(const std::string& file, int& handle) {
#ifdef __EMSCRIPTEN__
  (void)file;
  handle = -1;
  return Claim::Owned;
#else
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Claim::NoLock;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Claim::InUse : Claim::NoLock;
  }
  handle = fd;
  return Claim::Owned;
#endif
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
  if (state.guard) {
    state.claim = state.guard->Take(Path());
  } else {
#ifndef __EMSCRIPTEN__
    if (!FileOps::System().CreateDirectories(Path())) return state.claim = Claim::NoLock;
#endif
    state.claim = Lock(File(kLockFileName), state.lockHandle);
  }
  if (state.claim == Claim::InUse) SaveStatus::Report({SaveStatus::Cause::FolderInUse, Path(), 0});
  return state.claim;
}

bool InUseElsewhere() { return Current().claimed && Current().claim == Claim::InUse; }

bool OwnedHere() { return Current().claimed && Current().claim == Claim::Owned; }

void UseGuard(Guard* guard) { Current().guard = guard; }

void OwnershipGained() {
  State& state = Current();
  state.claimed = true;
  state.claim = Claim::Owned;
}

bool HandOver(const std::string& file, const PrefsChanges& changes) {
  const State& state = Current();
  return state.guard && InUseElsewhere() && state.guard->HandOver(file, changes);
}

}  // namespace DataFolder
