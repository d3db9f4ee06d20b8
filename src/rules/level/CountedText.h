#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

// Dutch texts that carry a number take the singular where the number is exactly 1
// ("1 ster", "0 sterren", "2 sterren"). Every panel and menu that words a count goes
// through here, so the rule lives in one place.
namespace CountedText {

// `one` when count is 1, otherwise `other`; both are format texts filled with `args`.
template <typename... Args>
std::string Format(int64_t count, std::string_view one, std::string_view other, const Args&... args) {
  return Text::Format(count == 1 ? one : other, args...);
}

// The count and its noun: "1 ster", "3 sterren".
std::string Count(int64_t count, std::string_view singular, std::string_view plural);

// "1 ster", "3 sterren".
std::string Stars(int64_t count);

// The balloon of a locked level button: "Helaas. Op slot!! \nNog 3 sterren nodig om te openen!".
std::string LockedNotification(int64_t starsNeeded);

}  // namespace CountedText
