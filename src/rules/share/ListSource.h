#pragma once
#include <string>
#include <string_view>

// What the player gave "Lijst openen" as text, typed, pasted or dropped: a link (a whole
// address, its fragment or the list's code alone) or a file's path.
struct ListSource {
  enum class Kind { Nothing, Link, File };
  Kind kind = Kind::Nothing;
  std::string text;  // the link, or the file's path as the system reads it

  // Blanks and quotes around it go; "file://" addresses and "~/" become paths, and a bare
  // file name is one in `folder` (where "Delen" writes lists).
  static ListSource Of(std::string_view given, std::string_view home, std::string_view folder);
};
