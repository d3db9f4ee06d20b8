#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Which level: its world and its number in that world. Written "3,1" (world first), which is
// also how the store names the level in its keys and how the command line and the page's
// address ask for one.
struct LevelId {
  static constexpr int32_t kMaxNumber = 999;

  int32_t world = 0;
  int32_t level = 0;

  // "3,1".
  std::string ToString() const;
  // The part of the store's keys that names this level ("3,1" in "3,1StarsEarnedHighest").
  std::string KeyPrefix() const { return ToString(); }
  // Two decimal numbers from 1 to kMaxNumber with a comma between, nothing else; none
  // otherwise. Whether the level exists is the level table's to say.
  static std::optional<LevelId> Parse(std::string_view text);

  friend bool operator==(const LevelId& a, const LevelId& b) {
    return a.world == b.world && a.level == b.level;
  }
  friend bool operator!=(const LevelId& a, const LevelId& b) { return !(a == b); }
};
