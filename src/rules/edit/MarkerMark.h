#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "rules/documents/JsonDocument.h"
#include "rules/vocabulary/Vocabulary.h"

// The stored record of one custom marker: members written as "name", "pos", "size", "type".
struct MarkerMark {
  std::string name;
  Vector3 pos;
  MarkerSize size = MarkerSize::L;
  MarkerType type = MarkerType::PLACE;

  MarkerMark() = default;
  MarkerMark(std::string name, Vector3 pos) : name(std::move(name)), pos(pos) {}

  Vector3 GetMarkerScale() const { return GetMarkerScaleBySizeAndType(size, type); }
  // Uniform scale of a marker; the zero vector for sprites, icons and unknown codes, which
  // keep the scale they were authored with.
  static Vector3 GetMarkerScaleBySizeAndType(MarkerSize size, MarkerType type);
  // The type's word in edit messages: "water", "regio" or "plaats".
  static std::string GetTypeString(MarkerType type);
  std::string ToString() const;

  bool operator==(const MarkerMark&) const = default;
};

void to_json(JsonDocument::Json& j, const MarkerMark& m);
// Missing or wrongly typed members keep their defaults.
void from_json(const JsonDocument::Json& j, MarkerMark& m);
