#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rules/vocabulary/Vocabulary.h"

// The small texts of a list document and of its messages.
namespace ListText {

// "place", "region", "water"; empty for the other kinds.
std::string_view KindName(MarkerType kind);
// The kind a name stands for, in any letter case.
std::optional<MarkerType> KindOf(std::string_view name);
// Well-formed UTF-8 without control characters.
bool IsCleanText(std::string_view text);
// What is wrong with a place's name, as the end of a Dutch sentence about the place ("heeft
// een naam van meer dan 60 tekens"); nothing when the name may be in a list.
std::optional<std::string> NameFault(std::string_view name);
// A place named at the start of a sentence: its name when that may be shown, else "Een plaats".
std::string Subject(std::string_view name);

}  // namespace ListText
