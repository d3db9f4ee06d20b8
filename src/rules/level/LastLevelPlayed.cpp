#include "rules/level/LastLevelPlayed.h"

#include <charconv>

#include "engine/prefs/FilePrefs.h"

namespace LastLevelPlayed {

std::string Read(const std::string& absent) { return FilePrefs::Instance().GetString(kKey, absent); }

void Store(const std::string& levelHash) {
  FilePrefs& prefs = FilePrefs::Instance();
  prefs.SetString(kKey, levelHash);
  prefs.Flush();
}

std::optional<int32_t> WorldOf(std::string_view levelHash) {
  const size_t comma = levelHash.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view part = levelHash.substr(0, comma);
  int32_t world = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), world);
  if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
  return world;
}

}  // namespace LastLevelPlayed
