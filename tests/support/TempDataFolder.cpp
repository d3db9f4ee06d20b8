#include "TempDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/prefs/DataFolder.h"

TempDataFolder::TempDataFolder() : previous_(DataFolder::Chosen()) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/waarligt-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr)
    throw std::runtime_error("TempDataFolder: cannot create " + pattern);
  path_ = buffer.data();
  DataFolder::Use(path_);
}

TempDataFolder::~TempDataFolder() {
  DataFolder::Use(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDataFolder::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempDataFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void TempDataFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
  out << content;
}
