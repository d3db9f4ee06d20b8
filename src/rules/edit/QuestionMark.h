#pragma once
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "rules/documents/JsonDocument.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

// The stored record of one custom question; members written in field order.
struct QuestionMark {
  std::string name;    // question text, the place's display name
  int32_t level = 0;   // the question's difficulty when saved, changed flag 16 included
  std::string marker;  // lower-case map name, "custom" for a player's own place
  Vector3 pos;
  MarkerSize size = MarkerSize::L;
  MarkerType type = MarkerType::PLACE;

  QuestionMark() = default;
  QuestionMark(std::string name, MapName mapName);

  bool IsSameName(std::string_view other) const;
  // Takes pos, type, size and level of q when the names match ignoring case.
  bool UpdateValuesIfSameName(const QuestionMark& q);
  // Whether this record belongs to the marker with this identity and object name: UNDEFINED
  // and CUSTOM markers match by name, every other by map name.
  bool IsSame(MapName markerMapName, std::string_view markerObjectName) const;
  PhraseType TranslateToQuestionPhraseType() const;
  MarkerSize GetSize() const { return size; }
  Vector3 GetMarkerScale() const;
  std::string ToJson() const;
  std::string ToString() const;

  bool operator==(const QuestionMark&) const = default;
};

void to_json(JsonDocument::Json& j, const QuestionMark& q);
// Missing or wrongly typed members keep their defaults.
void from_json(const JsonDocument::Json& j, QuestionMark& q);
