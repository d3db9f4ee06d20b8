#include "engine/prefs/FileOps.h"

#include <cerrno>

namespace {
FileOps*& DataFolderOps() {
  static FileOps* ops = nullptr;
  return ops;
}

#ifdef __EMSCRIPTEN__
// The browser has no file system: its backend names where the stores live before the first
// one is used. Until then every operation fails, as the file system's would, and the file
// system's own code stays out of the download.
class NoFileOps final : public FileOps {
 public:
  bool ReadFile(const std::string&, std::string&) override { return Failed(ENOSYS); }
  bool Exists(const std::string&) override { return false; }
  bool CreateDirectories(const std::string&) override { return Failed(ENOSYS); }
  Handle CreateTemp(const std::string&, std::string&) override {
    Failed(ENOSYS);
    return kNoHandle;
  }
  bool Write(Handle, const char*, size_t) override { return Failed(ENOSYS); }
  bool Sync(Handle) override { return Failed(ENOSYS); }
  bool Close(Handle) override { return Failed(ENOSYS); }
  bool Rename(const std::string&, const std::string&) override { return Failed(ENOSYS); }
  bool SyncDirectory(const std::string&) override { return Failed(ENOSYS); }
  bool Remove(const std::string&) override { return Failed(ENOSYS); }
  bool ListFolder(const std::string&, std::vector<std::string>&) override { return Failed(ENOSYS); }
};

FileOps& Unset() {
  static NoFileOps ops;
  return ops;
}
#else
FileOps& Unset() { return FileOps::System(); }
#endif
}  // namespace

FileOps& FileOps::ForDataFolder() { return DataFolderOps() ? *DataFolderOps() : Unset(); }

void FileOps::UseForDataFolder(FileOps* ops) { DataFolderOps() = ops; }
