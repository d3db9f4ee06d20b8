#include "rules/share/ListText.h"

#include <cstdint>

#include "engine/core/Text.h"
#include "rules/share/PlaceList.h"

namespace ListText {

std::string_view KindName(MarkerType kind) {
  switch (kind) {
    case MarkerType::PLACE:
      return "place";
    case MarkerType::REGION:
      return "region";
    case MarkerType::WATER:
      return "water";
    default:
      return "";
  }
}

std::optional<MarkerType> KindOf(std::string_view name) {
  for (MarkerType kind : {MarkerType::PLACE, MarkerType::REGION, MarkerType::WATER}) {
    if (Text::EqualsIgnoreCase(KindName(kind), name)) return kind;
  }
  return std::nullopt;
}

bool IsCleanText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) return false;
      ++i;
      continue;
    }
    uint32_t code = 0;
    const size_t length = Text::Utf8Sequence(text, i, code);
    // C1 controls and the line and paragraph separators break a line as much as "\n" does.
    const bool control = code < 0xA0 || code == 0x2028 || code == 0x2029;
    if (length == 0 || control) return false;
    i += length;
  }
  return true;
}

std::optional<std::string> NameFault(std::string_view name) {
  if (name.empty()) return std::string("heeft geen naam");
  if (!IsCleanText(name)) return std::string("heeft tekens in de naam die er niet in horen");
  const size_t characters = Text::CharacterCount(name);
  if (characters > PlaceList::kMaxNameCharacters)
    return Text::Format("heeft een naam van meer dan {0} tekens", PlaceList::kMaxNameCharacters);
  if (characters < PlaceList::kMinNameCharacters) return std::string("heeft een naam van maar een teken");
  return std::nullopt;
}

std::string Subject(std::string_view name) {
  if (NameFault(name)) return "Een plaats";
  return std::string(name);
}

}  // namespace ListText
