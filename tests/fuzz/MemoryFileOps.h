#pragma once
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/FileOps.h"

// A file system in memory, so that a fuzz run costs no disk: files by path, folders implied
// by the paths under them. Every file written anew gets a version of its own, its stamp.
class MemoryFileOps final : public FileOps {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, uint64_t> versions;

  // Another program's file at `path`.
  void Replace(const std::string& path, const std::string& content) {
    files[path] = content;
    versions[path] = ++version_;
  }
  bool StampOf(const std::string& path, Stamp& stamp) override {
    const auto it = files.find(path);
    if (it == files.end()) return Failed(ENOENT);
    stamp = {};
    stamp.inode = versions[path];
    stamp.size = static_cast<int64_t>(it->second.size());
    return true;
  }

  bool ReadFile(const std::string& path, std::string& content) override {
    const auto it = files.find(path);
    if (it == files.end()) return Failed(ENOENT);
    content = it->second;
    return true;
  }
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  bool CreateDirectories(const std::string&) override { return true; }
  Handle CreateTemp(const std::string& path, std::string& tempPath) override {
    tempPath = path + ".tmp." + std::to_string(next_);
    if (files.count(tempPath) > 0) {
      Failed(EEXIST);
      return kNoHandle;
    }
    files[tempPath];
    versions[tempPath] = ++version_;
    open_[next_] = tempPath;
    return next_++;
  }
  bool Write(Handle handle, const char* data, size_t size) override {
    files[open_.at(handle)].append(data, size);
    return true;
  }
  bool Sync(Handle) override { return true; }
  bool Close(Handle handle) override { return open_.erase(handle) == 1 ? true : Failed(EBADF); }
  bool Rename(const std::string& from, const std::string& to) override {
    const auto it = files.find(from);
    if (it == files.end()) return Failed(ENOENT);
    std::string content = std::move(it->second);
    files.erase(it);
    files[to] = std::move(content);
    versions[to] = versions[from];
    versions.erase(from);
    return true;
  }
  bool SyncDirectory(const std::string&) override { return true; }
  bool Remove(const std::string& path) override {
    versions.erase(path);
    return files.erase(path) == 1 ? true : Failed(ENOENT);
  }
  bool ListFolder(const std::string& path, std::vector<std::string>& names) override {
    names.clear();
    const std::string prefix = path + "/";
    for (const auto& [name, content] : files) {
      if (name.compare(0, prefix.size(), prefix) == 0 && name.find('/', prefix.size()) == std::string::npos)
        names.push_back(name.substr(prefix.size()));
    }
    return true;
  }

  size_t OpenHandles() const { return open_.size(); }

 private:
  Handle next_ = 3;
  uint64_t version_ = 0;
  std::map<Handle, std::string> open_;
};
