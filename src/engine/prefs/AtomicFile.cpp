/*
 * Replaces a file's text through a temporary one, doing all disk work through the caller's FileOps
 * and stopping at the first step that fails.
 */
#include "engine/prefs/AtomicFile.h"

namespace AtomicFile {
namespace {
// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".", so the result is never empty.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

Outcome Write(FileOps& ops, const std::string& path, std::string_view text) {
  const std::string folder = FolderOf(path);
  if (!ops.CreateDirectories(folder)) return {Step::Folder, ops.LastError()};
  std::string temp;
  const FileOps::Handle handle = ops.CreateTemp(path, temp);
  if (handle == FileOps::kNoHandle) return {Step::Temp, ops.LastError()};
  // Each step runs only after the one before worked; the first failure's error counts.
  bool written = ops.Write(handle, text.data(), text.size()) && ops.Sync(handle);
  int error = written ? 0 : ops.LastError();
  // Close runs even after a failed write, to release the handle, but then keeps the earlier error.
  if (!ops.Close(handle) && written) {
    written = false;
    error = ops.LastError();
  }
  Step step = written ? Step::Done : Step::Write;
  if (written && !ops.Rename(temp, path)) {
    step = Step::Rename;
    error = ops.LastError();
  }
  if (step != Step::Done) {
    // The error was read before this call, which could replace it.
    ops.Remove(temp);
    return {step, error};
  }
  if (!ops.SyncDirectory(folder)) return {Step::SyncFolder, ops.LastError()};
  return {};
}

}  // namespace AtomicFile
