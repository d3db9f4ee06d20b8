#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The level started last from the level menu, kept in the file-backed store as its level
// key ("9,1"): the world carousel opens at its world and the question selection of that
// world offers to play it again.
namespace LastLevelPlayed {

constexpr const char* kKey = "lastlevelplayed";

// The stored key; `absent` when nothing is stored.
std::string Read(const std::string& absent = "");
// Stores the key and flushes the store, so the choice survives a crash in the level.
void Store(const std::string& levelHash);
// The world number of a level key: the part before the comma as a decimal number; none
// when there is no comma or the part is no number.
std::optional<int32_t> WorldOf(std::string_view levelHash);

}  // namespace LastLevelPlayed
