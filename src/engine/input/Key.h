#pragma once
#include <array>
#include <string_view>

#include "engine/core/EnumText.h"

// The keys the game and its text fields read.
enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,  // either one; held with Tab it steps back
  Digit1,
  Digit2,
  Digit3,
  Digit4,
};

template <>
struct EnumNames<Key> {
  static constexpr std::array<std::string_view, 17> names = {
      "Escape", "Enter", "Backspace", "Delete", "Tab",    "Space",  "Left",   "Right", "Up",
      "Down",   "Home",  "End",       "Shift",  "Digit1", "Digit2", "Digit3", "Digit4"};
};
