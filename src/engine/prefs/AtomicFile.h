#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/FileOps.h"

// A whole file replaced so that a crash or a failure leaves the old file or the new one, never
// a part: its folder made, a temporary file of its own written and synced, renamed over the
// file, the folder synced.
namespace AtomicFile {

enum class Step { Done, Folder, Temp, Write, Rename, SyncFolder };

// The step that failed, or Done, and the failure's error number (errno; 0 when it gave none).
// On failure the temporary file is gone and the old file is as it was; only a failed sync of
// the folder leaves the new file in place, not yet safe from a power loss.
struct Outcome {
  Step step = Step::Done;
  int error = 0;

  bool ok() const { return step == Step::Done; }
};

Outcome Write(FileOps& ops, const std::string& path, std::string_view text);

}  // namespace AtomicFile
