#pragma once
#include <string>
#include <string_view>

#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

class Question;

// Which place a memory record is about, the same in every world that asks it. A built-in place
// is named by its map name in lower case ("leeuwarden": asked in world 2 or world 3, it is one
// place); a place the player made in edit mode by its questionnaire and its name in lower case
// ("friesland/mijn school"), since custom places belong to one world's map and their names
// are told apart ignoring case. A custom place renamed in edit mode is a new place.
class PlaceId {
 public:
  PlaceId() = default;

  static PlaceId OfMap(MapName name);
  static PlaceId OfCustom(QuestionName questionnaire, std::string_view name);
  // The place a question of `questionnaire` asks.
  static PlaceId OfQuestion(const Question& question, QuestionName questionnaire);
  // The place a chosen marker (or answer button) stands for, as the answer check reads it:
  // a marker of a built-in place by its map name, every other by its object name.
  static PlaceId OfMarker(MapName markerMapName, std::string_view markerObjectName,
                          QuestionName questionnaire);
  // A stored id: any text of 1 to kMaxLength bytes; none (empty) otherwise. A custom name
  // too long for that gives none as well: such a place is not remembered.
  static PlaceId FromStored(std::string_view text);

  static constexpr size_t kMaxLength = 400;

  const std::string& Text() const { return mText; }
  bool Empty() const { return mText.empty(); }
  bool IsCustom() const { return mText.find('/') != std::string::npos; }

  bool operator==(const PlaceId&) const = default;
  // By text (the browser's standard library has no three-way comparison of strings).
  bool operator<(const PlaceId& other) const { return mText < other.mText; }
  bool operator>(const PlaceId& other) const { return other < *this; }

 private:
  explicit PlaceId(std::string text) : mText(std::move(text)) {}
  std::string mText;
};
