#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/prefs/FileOps.h"

namespace {

class SystemFileOps final : public FileOps {
 public:
  // Why a file is not read (an error number), 0 when it may be.
  static int Refusal(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    return static_cast<uint64_t>(info.st_size) > kMaxReadBytes ? EFBIG : 0;
  }

  bool ReadFile(const std::string& path, std::string& content) override {
    // Looked at before it is opened: opening a pipe or a device may itself wait or act.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Failed(errno);
    if (const int refused = Refusal(info)) return Failed(refused);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    // Again on what was opened: the path may have been changed in between.
    int error = ::fstat(fd, &info) == 0 ? Refusal(info) : errno;
    std::string text;
    if (error == 0 && info.st_size > 0) text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (error == 0) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > kMaxReadBytes) error = EFBIG;  // grew while it was read
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        error = errno;
      }
    }
    ::close(fd);
    if (error != 0) return Failed(error);
    content = std::move(text);
    return true;
  }

  bool StampOf(const std::string& path, Stamp& stamp) override {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Failed(errno);
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modifiedNanoseconds =
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + static_cast<int64_t>(info.st_mtim.tv_nsec);
    return true;
  }

  bool Exists(const std::string& path) override {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
  }

  bool CreateDirectories(const std::string& path) override {
    if (path.empty()) return true;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
      const std::string part = path.substr(0, slash);
      if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return Failed(errno);
      if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Failed(errno);
    return S_ISDIR(info.st_mode) ? true : Failed(ENOTDIR);
  }

  Handle CreateTemp(const std::string& path, std::string& tempPath) override {
    // The process id keeps two processes apart, the count two writes of one process.
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = path + ".tmp." + std::to_string(::getpid()) + "-" + std::to_string(count++);
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd >= 0) {
        tempPath = name;
        return fd;
      }
      if (errno != EEXIST) break;
    }
    Failed(errno);
    return kNoHandle;
  }

  bool Write(Handle handle, const char* data, size_t size) override {
    while (size > 0) {
      const ssize_t n = ::write(handle, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Failed(errno);
      }
      if (n == 0) return Failed(EIO);  // no progress and no reason: never spin on it
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  bool Sync(Handle handle) override { return ::fsync(handle) == 0 ? true : Failed(errno); }
  // Linux releases the descriptor even when close reports an error: no retry.
  bool Close(Handle handle) override { return ::close(handle) == 0 ? true : Failed(errno); }
  bool Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? true : Failed(errno);
  }

  bool SyncDirectory(const std::string& path) override {
    const int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    // Some file systems cannot sync a folder at all; that is no failure of the write.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int error = errno;
    ::close(fd);
    return ok ? true : Failed(error);
  }

  bool Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? true : Failed(errno); }

  bool ListFolder(const std::string& path, std::vector<std::string>& names) override {
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir) return Failed(errno);
    names.clear();
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return true;
  }
};

}  // namespace

FileOps& FileOps::System() {
  static SystemFileOps ops;
  return ops;
}
