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

}  // namespace SaveStatus
