#pragma once
#include <string>
#include <string_view>

// How a text field's text becomes another by the edits the field takes (characters removed
// from the end, then text added there): for a backend whose own text element the player
// edits anywhere (a phone's keyboard typing into a hidden input, its corrections replacing a
// word). Counted in whole UTF-8 characters.
struct TypedEdit {
  int backspaces = 0;
  std::string insert;

  static TypedEdit Between(std::string_view before, std::string_view after);
};
