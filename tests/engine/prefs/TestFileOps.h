#pragma once
#include <cerrno>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/FileOps.h"

// The real file system, with a switch to fail single operations (with a chosen error
// number) or to stop working for good after a number of calls (as if the program died
// there). Counts the handles it has open.
class TestFileOps final : public FileOps {
 public:
  // Calls allowed before every further one fails; negative: no limit.
  int callsLeft = -1;
  // Names an operation ("ReadFile", "Write", ...) and path to fail on its own.
  std::function<bool(const std::string& op, const std::string& path)> failIf;
  // The error number failed operations report.
  int error = EIO;
  // A failing Write first writes this share of its bytes, as a full disk does.
  double writtenBeforeFailing = 0.5;
  int calls = 0;
  int openHandles = 0;

  bool ReadFile(const std::string& path, std::string& content) override {
    return Go("ReadFile", path) && Pass(System().ReadFile(path, content));
  }
  bool Exists(const std::string& path) override { return Go("Exists", path) && System().Exists(path); }
  bool CreateDirectories(const std::string& path) override {
    return Go("CreateDirectories", path) && Pass(System().CreateDirectories(path));
  }
  Handle CreateTemp(const std::string& path, std::string& tempPath) override {
    if (!Go("CreateTemp", path)) return kNoHandle;
    const Handle handle = System().CreateTemp(path, tempPath);
    if (handle == kNoHandle) {
      Pass(false);
      return kNoHandle;
    }
    ++openHandles;
    mPaths[handle] = tempPath;
    return handle;
  }
  bool Write(Handle handle, const char* data, size_t size) override {
    if (!Go("Write", mPaths[handle])) {
      System().Write(handle, data, static_cast<size_t>(static_cast<double>(size) * writtenBeforeFailing));
      return false;
    }
    return Pass(System().Write(handle, data, size));
  }
  bool Sync(Handle handle) override { return Go("Sync", mPaths[handle]) && Pass(System().Sync(handle)); }
  bool Close(Handle handle) override {
    // The descriptor is released even by a "dead" process; the kernel closes it.
    const bool alive = Go("Close", mPaths[handle]);
    const bool closed = Pass(System().Close(handle));
    --openHandles;
    mPaths.erase(handle);
    return closed && alive;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Go("Rename", to) && Pass(System().Rename(from, to));
  }
  bool SyncDirectory(const std::string& path) override {
    return Go("SyncDirectory", path) && Pass(System().SyncDirectory(path));
  }
  bool Remove(const std::string& path) override { return Go("Remove", path) && Pass(System().Remove(path)); }
  bool ListFolder(const std::string& path, std::vector<std::string>& names) override {
    return Go("ListFolder", path) && Pass(System().ListFolder(path, names));
  }

 private:
  bool Go(const std::string& op, const std::string& path) {
    ++calls;
    bool go = callsLeft != 0;
    if (callsLeft > 0) --callsLeft;
    if (go && failIf && failIf(op, path)) go = false;
    return go ? true : Failed(error);
  }
  bool Pass(bool ok) { return ok ? true : Failed(System().LastError()); }
  std::map<Handle, std::string> mPaths;
};
