#include "engine/input/TypedEdit.h"

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

TypedEdit TypedEdit::Between(std::string_view before, std::string_view after) {
  size_t same = 0;
  while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
  // A character that differs in a later byte differs as a whole.
  while (same > 0 && ((same < before.size() && IsContinuation(before[same])) ||
                      (same < after.size() && IsContinuation(after[same]))))
    --same;
  TypedEdit edit;
  for (size_t i = same; i < before.size(); ++i) edit.backspaces += IsContinuation(before[i]) ? 0 : 1;
  edit.insert = std::string(after.substr(same));
  return edit;
}
