#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One stored value: text, 32-bit integer, 64-bit integer, float or bool.
using PrefsValue = std::variant<std::string, int32_t, int64_t, float, bool>;
// Sorted by key, so the same table always gives the same text.
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;

// The store's text form, apart from where the text is kept (a file, or browser storage):
// entries joined by " ; ", each key " : " value " : " type tag; in key and value every
// backslash doubled, then every ';' and ':' preceded by a backslash.
namespace PrefsText {

struct Decoded {
  PrefsTable table;
  // One line per entry that could not be read (quoting at most a short excerpt); empty when
  // the whole text was read.
  std::vector<std::string> problems;
  // Keys that stood more than once, each named once; the table holds the last value.
  std::vector<std::string> duplicates;
  // A UTF-8 byte order mark (an editor's) was dropped from the start.
  bool byteOrderMark = false;
  // Some entries were one per line instead of joined by " ; " (a hand-edited file).
  bool linePerEntry = false;

  // Everything the text held is in the table: a flush writes it back without loss.
  bool Whole() const { return problems.empty() && duplicates.empty(); }
};

std::string Encode(const PrefsTable& table);
// Reads every entry that parses; never fails as a whole.
Decoded Decode(std::string_view text);

std::string_view TypeTag(const PrefsValue& value);

}  // namespace PrefsText
