#pragma once
#include <optional>
#include <string>

#include "engine/prefs/FileOps.h"
#include "rules/share/PlaceListReader.h"

// A list as a file of its own. On the desktop it is written beside the stores in the data
// folder; the browser passes file operations that hand the text to a download instead.
namespace PlaceListFile {

// "lijst-friesland.json", with the title when there is one: "lijst-friesland-groep-8-de-
// meerkoet.json". Only lower-case letters, digits and hyphens, at most kMaxNameLength
// characters, whatever the title holds; the same list gets the same name, so sharing it again
// replaces the older file.
std::string FileName(const PlaceList& list);
constexpr size_t kMaxNameLength = 64;

struct Written {
  bool ok = false;
  std::string path;     // where it is (or would have been)
  std::string message;  // Dutch, for the player, naming the file
};

// The indented document written atomically to folder/FileName(list) through `ops`: a
// temporary file, flushed, renamed over the old one. A failed write leaves any older file as
// it was.
Written Write(FileOps& ops, const std::string& folder, const PlaceList& list);

// The list in the file at `path`, with every check of ReadPlaceList; a file that cannot be
// read is refused with a reason that names it.
ListReading Open(FileOps& ops, const std::string& path, const Box2& bounds,
                 std::optional<QuestionName> expectedWorld = std::nullopt);

}  // namespace PlaceListFile
