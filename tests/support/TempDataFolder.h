#pragma once
#include <string>

// Points both preference stores at a fresh, empty temporary folder for the lifetime of the
// object, and removes the folder afterwards. Values set before are dropped, not written.
class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path() + "/" + name.
  std::string File(const std::string& name) const;
  // The file's bytes; empty when it does not exist.
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
  std::string previous_;
};
