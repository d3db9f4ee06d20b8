#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/FileOps.h"

// The stores' files in the browser's localStorage, one item per file under its path. A write
// collects the text in memory and the rename puts it into storage in one synchronous call, so
// a flush that reports success is in storage, and a failed one (over quota, storage switched
// off as in some private windows) leaves the stored text as it was, with the error number of
// a full disk (ENOSPC) or of a refused write (EACCES). Texts are kept byte for byte (one
// character per byte), whatever their encoding.
class LocalStorageFileOps final : public FileOps {
 public:
  // `onWriteFailure` is called with the reason of every write that storage refused.
  enum class Failure { OverQuota, Unavailable };
  explicit LocalStorageFileOps(void (*onWriteFailure)(Failure) = nullptr) : onWriteFailure_(onWriteFailure) {}

  bool ReadFile(const std::string& path, std::string& content) override;
  bool Exists(const std::string& path) override;
  bool CreateDirectories(const std::string&) override { return true; }  // paths are plain keys
  Handle CreateTemp(const std::string& path, std::string& tempPath) override;
  bool Write(Handle handle, const char* data, size_t size) override;
  bool Sync(Handle) override { return true; }  // the rename writes
  bool Close(Handle handle) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool SyncDirectory(const std::string&) override { return true; }
  bool Remove(const std::string& path) override;
  // The items named `path` + "/" + a name without another "/", and the temporary files there.
  bool ListFolder(const std::string& path, std::vector<std::string>& names) override;

  // Whether the page may use localStorage at all.
  static bool Available();

 private:
  struct Temp {
    std::string path;
    std::string text;
    bool open = true;
  };
  bool Store(const std::string& path, const std::string& text);

  void (*onWriteFailure_)(Failure);
  std::map<Handle, Temp> temps_;  // written files not yet renamed into storage
  Handle nextHandle_ = 1;
};
