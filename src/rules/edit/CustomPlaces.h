#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"

// Which records of the custom documents the game plays: a document edited by hand may hold
// anything. A place off the map, of a size or a kind the game does not know, asked at levels
// that do not exist, or without a name is left out with a warning (once a run for each), and
// never asked. The documents themselves keep every record as it stands.
namespace CustomPlaces {

// The map's extent in world units, which every place must lie in.
struct Area {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// Set when the map is loaded; until then only the rest is checked.
void SetMapArea(std::optional<Area> area);

// Why the record is not played; null when it is.
const char* Refusal(const QuestionMark& mark);
const char* Refusal(const MarkerMark& mark);

// The records of the document `file` (a name as for JsonFile) that are played.
std::vector<QuestionMark> PlayedQuestions(const std::string& file);
std::vector<MarkerMark> PlayedMarkers(const std::string& file);

}  // namespace CustomPlaces
