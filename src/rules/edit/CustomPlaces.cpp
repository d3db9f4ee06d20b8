#include "rules/edit/CustomPlaces.h"

#include <cmath>
#include <set>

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

std::string PositionRefusal(const Vector3& pos) {
  const std::optional<Area>& area = MapArea();
  if (!area) return std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z) ? "" : "no position";
  // Markers lie on the map's plane; depth beyond the map's own size puts one out of sight.
  const float depth = std::max(area->maxX - area->minX, area->maxY - area->minY);
  if (Within(pos.x, area->minX, area->maxX) && Within(pos.y, area->minY, area->maxY) &&
      Within(pos.z, -depth, depth))
    return "";
  return Text::Format("its position ({0}, {1}, {2}) is off the map", pos.x, pos.y, pos.z);
}

std::string KindRefusal(MarkerSize size, MarkerType type) {
  const auto sizeCode = static_cast<int32_t>(size);
  const auto typeCode = static_cast<int32_t>(type);
  if (sizeCode < static_cast<int32_t>(MarkerSize::XL) || sizeCode > static_cast<int32_t>(MarkerSize::XS))
    return Text::Format("size {0} is no size", sizeCode);
  if (typeCode < static_cast<int32_t>(MarkerType::PLACE) || typeCode > static_cast<int32_t>(MarkerType::ICON))
    return Text::Format("type {0} is no kind of place", typeCode);
  return "";
}

std::string NameRefusal(const std::string& name) { return name.empty() ? "it has no name" : ""; }

// Once a run for each record and reason: a document is read again at every save.
void Warn(const std::string& file, const std::string& name, const std::string& why) {
  static std::set<std::string> told;
  if (!told.insert(file + '\n' + name + '\n' + why).second) return;
  Log::Warning(Text::Format("Custom place {0} of {1} is left out: {2}", Text::Excerpt(name, 60),
                            Text::Excerpt(file, 60), why));
}

template <class T>
std::vector<T> Played(const std::string& file, std::vector<T> records) {
  std::vector<T> played;
  played.reserve(records.size());
  for (T& record : records) {
    const std::string why = Refusal(record);
    if (why.empty()) {
      played.push_back(std::move(record));
    } else {
      Warn(file, record.name, why);
    }
  }
  return played;
}

}  // namespace

void SetMapArea(std::optional<Area> area) { MapArea() = area; }

std::string Refusal(const QuestionMark& mark) {
  std::string why = NameRefusal(mark.name);
  if (why.empty()) why = PositionRefusal(mark.pos);
  if (why.empty()) why = KindRefusal(mark.size, mark.type);
  if (why.empty() && (mark.level < 0 || (mark.level & ~kLevelBits) != 0))
    why = Text::Format("level {0} is no choice of levels", mark.level);
  return why;
}

std::string Refusal(const MarkerMark& mark) {
  std::string why = NameRefusal(mark.name);
  if (why.empty()) why = PositionRefusal(mark.pos);
  if (why.empty()) why = KindRefusal(mark.size, mark.type);
  return why;
}

std::vector<QuestionMark> PlayedQuestions(const std::string& file) {
  return Played(file, JsonFile::ReadList<QuestionMark>(file));
}

std::vector<MarkerMark> PlayedMarkers(const std::string& file) {
  return Played(file, JsonFile::ReadList<MarkerMark>(file));
}

}  // namespace CustomPlaces
