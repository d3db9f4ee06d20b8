#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/vocabulary/Vocabulary.h"

struct LevelEntry;

// The worlds a list of places can be for, named in a list by the name their custom documents
// carry ("friesland" for friesland-questions), so a list names the same places as the store.
namespace ListWorld {

// Every questionnaire that a world of the level table plays, in table order.
const std::vector<QuestionName>& All();
// "friesland", "provincies", "wateren_nederland".
std::string Key(QuestionName world);
// Only the keys of All(), in any letter case.
std::optional<QuestionName> FromKey(std::string_view key);
// The world as the player knows it: its name, with what its levels ask (their labels) where
// two worlds share a name ("Friesland", "Nederland (provincies)", "Nederland (hoofdsteden en
// grote steden)").
std::string DisplayName(QuestionName world);
// The world's first level in the table, whose map edit mode opens for a list; null for a
// questionnaire no level plays.
const LevelEntry* FirstLevel(QuestionName world);

}  // namespace ListWorld
