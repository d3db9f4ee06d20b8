#pragma once
#include <optional>
#include <string>

// How the stores of the data folder fared this run: the first write that failed, for a
// notice to the player and the program's exit code. Starts over when the folder changes.
namespace SaveStatus {

enum class Cause {
  DiskFull,     // no space left (or over quota)
  NotWritable,  // a read-only file system or no permission
  FolderInUse,  // another running game owns the data folder
  NoLock,       // the data folder cannot be locked: no telling that this game is the only one
  Other,        // any other error of the file system
};

struct Failure {
  Cause cause = Cause::Other;
  std::string path;  // the file or folder that could not be written
  int error = 0;     // errno, 0 when there was none
};

// The cause an error number stands for.
Cause CauseOf(int error);

void Report(Failure failure);
// The first failure of this run, if any.
std::optional<Failure> First();
// The first failure, handed out once: whoever tells the player takes it.
std::optional<Failure> TakeUnannounced();
void Reset();

// What the player is told once that is no failure to write: the stored progress was changed
// outside the game while it ran, or a store was set aside unread (not a regular file, too
// large, unreadable).
enum class NoticeKind { ChangedOutside, SetAside };
struct Notice {
  NoticeKind kind = NoticeKind::ChangedOutside;
  std::string path;  // the store's file
  std::string copy;  // where the other version is kept; empty when none was needed
};
// Kept for telling once a run per kind; later ones of a kind are logged only.
void Tell(Notice notice);
// A notice not yet handed out (a set-aside store before a changed one): whoever tells the
// player takes it.
std::optional<Notice> TakeNotice();

}  // namespace SaveStatus
