#include "rules/edit/CustomPlaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "rules/documents/JsonFile.h"

namespace CustomPlaces {
namespace {

// The level bits (levels one and two, three and four) and the mark of a player's choice.
constexpr int32_t kLevelBits = 1 | 2 | 16;

std::optional<Area>& MapArea() {
  static std::optional<Area> area;
  return area;
}

bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

const char* Where(const Vector3& pos) {
  const std::optional<Area>& area = MapArea();
  if (!area)
    return std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z) ? nullptr : "no position";
  // Markers lie on the map's plane; depth beyond the map's own size puts one out of sight.
  const float depth = std::max(area->maxX - area->minX, area->maxY - area->minY);
  const bool on = Within(pos.x, area->minX, area->maxX) && Within(pos.y, area->minY, area->maxY) &&
                  Within(pos.z, -depth, depth);
  return on ? nullptr : "its position is off the map";
}

const char* Kind(const std::string& name, const Vector3& pos, MarkerSize size, MarkerType type) {
  if (name.empty()) return "it has no name";
  if (const char* where = Where(pos)) return where;
  if (size < MarkerSize::XL || size > MarkerSize::XS) return "its size is no size";
  if (type < MarkerType::PLACE || type > MarkerType::ICON) return "its type is no kind of place";
  return nullptr;
}

// Each record left out is said once a run: a document is read again at every save.
template <class T>
std::vector<T> Played(const std::string& file, std::vector<T> records) {
  static std::vector<std::string> told;
  std::erase_if(records, [&file](const T& record) {
    const char* why = Refusal(record);
    if (!why) return false;
    std::string said = file + '\n' + record.name + '\n' + why;
    if (std::find(told.begin(), told.end(), said) == told.end()) {
      Log::Warning("Custom place " + Text::Excerpt(record.name, 60) + " of " + file + " is left out: " + why);
      told.push_back(std::move(said));
    }
    return true;
  });
  return records;
}

}  // namespace

void SetMapArea(std::optional<Area> area) { MapArea() = area; }

const char* Refusal(const QuestionMark& mark) {
  if (const char* why = Kind(mark.name, mark.pos, mark.size, mark.type)) return why;
  return mark.level < 0 || (mark.level & ~kLevelBits) != 0 ? "its levels are no choice of levels" : nullptr;
}

const char* Refusal(const MarkerMark& mark) { return Kind(mark.name, mark.pos, mark.size, mark.type); }

std::vector<QuestionMark> PlayedQuestions(const std::string& file) {
  return Played(file, JsonFile::ReadList<QuestionMark>(file));
}

std::vector<MarkerMark> PlayedMarkers(const std::string& file) {
  return Played(file, JsonFile::ReadList<MarkerMark>(file));
}

}  // namespace CustomPlaces
