#include "rules/level/LevelId.h"

#include <charconv>

namespace {

bool ParseNumber(std::string_view text, int32_t& out) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= LevelId::kMaxNumber;
}

}  // namespace

std::string LevelId::ToString() const { return std::to_string(world) + "," + std::to_string(level); }

std::optional<LevelId> LevelId::Parse(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  LevelId id;
  if (!ParseNumber(text.substr(0, comma), id.world) || !ParseNumber(text.substr(comma + 1), id.level))
    return std::nullopt;
  return id;
}
