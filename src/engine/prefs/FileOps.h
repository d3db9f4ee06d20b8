#pragma once
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The few file operations the stores need, behind an interface so that tests can fail or
// stop any one of them and a browser build can keep the text elsewhere.
class FileOps {
 public:
  using Handle = int;
  static constexpr Handle kNoHandle = -1;

  // The most a store file may hold: anything larger is no store the game wrote.
  static constexpr size_t kMaxReadBytes = size_t{64} << 20;

  // Which file is at a path and how it was last written: a store changed by another program
  // since the game read it shows as another stamp.
  struct Stamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };

  virtual ~FileOps() = default;

  // The whole file; false when it cannot be read. Only a regular file of at most
  // kMaxReadBytes is read (no pipe or device is ever waited on or read without end): EISDIR
  // for a folder, EINVAL for anything else that is not a regular file, EFBIG for one larger.
  virtual bool ReadFile(const std::string& path, std::string& content) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // Creates the folder and its parents; true when it exists afterwards.
  virtual bool CreateDirectories(const std::string& path) = 0;
  // Creates a new, empty file beside `path` to be renamed over it, named `path` + ".tmp." and
  // a part unique among processes; never opens an existing file. kNoHandle on failure.
  virtual Handle CreateTemp(const std::string& path, std::string& tempPath) = 0;
  // All of the bytes, or false (some may have been written).
  virtual bool Write(Handle handle, const char* data, size_t size) = 0;
  virtual bool Sync(Handle handle) = 0;
  // Releases the handle even when it reports failure.
  virtual bool Close(Handle handle) = 0;
  // Replaces `to` atomically.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool SyncDirectory(const std::string& path) = 0;
  virtual bool Remove(const std::string& path) = 0;
  // The names in a folder, without "." and "..".
  virtual bool ListFolder(const std::string& path, std::vector<std::string>& names) = 0;
  // The stamp of what is at `path` (links followed); false with ENOENT when nothing is, and
  // with ENOSYS where the backend keeps no stamps (then no change from outside can be seen).
  virtual bool StampOf(const std::string& path, Stamp& stamp) {
    (void)path;
    (void)stamp;
    return Failed(ENOSYS);
  }

  // The error number (errno) of the latest operation that failed; 0 when it gave none.
  int LastError() const { return mLastError; }

  // The real file system.
  static FileOps& System();
  // What the stores of the data folder use: System(), unless a backend keeps them elsewhere
  // (the browser's storage) and said so before the first store was used. (The browser's build
  // has no System() there: a store used before its backend said where fails to read and write.)
  static FileOps& ForDataFolder();
  static void UseForDataFolder(FileOps* ops);  // null: System() again

 protected:
  bool Failed(int error) {
    mLastError = error;
    return false;
  }

 private:
  int mLastError = 0;
};
