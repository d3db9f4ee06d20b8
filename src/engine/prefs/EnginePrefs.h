#pragma once
#include <cstdint>
#include <string>

#include "engine/prefs/FilePrefs.h"

// The engine's own store: small integers of interface components and counters, in
// "engine-prefs.txt" beside the game's store and in the same file form.
class EnginePrefs {
 public:
  static EnginePrefs& Instance();

  // A store on its own file; `ops` must outlive it.
  explicit EnginePrefs(std::string path, FileOps& ops = FileOps::System()) : mStore(std::move(path), ops) {}
  EnginePrefs(const EnginePrefs&) = delete;
  EnginePrefs& operator=(const EnginePrefs&) = delete;

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) {
    return mStore.GetInt(key, defaultValue);
  }
  void SetInt(const std::string& key, int32_t value) { mStore.SetInt(key, value); }
  std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return mStore.GetString(key, defaultValue);
  }
  void SetString(const std::string& key, const std::string& value) { mStore.SetString(key, value); }
  bool HasKey(const std::string& key) { return mStore.HasKey(key); }
  void DeleteKey(const std::string& key) { mStore.DeleteKey(key); }
  // Writes the store to its file; false on failure, the values kept in memory.
  bool Save() { return mStore.Flush(); }

  const std::string& FilePath() { return mStore.FilePath(); }

 private:
  EnginePrefs() : mStore(FilePrefs::FollowDataFolder{"engine-prefs.txt"}) {}

  FilePrefs mStore;
};
