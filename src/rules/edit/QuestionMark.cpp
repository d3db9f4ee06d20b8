#include "rules/edit/QuestionMark.h"

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"
#include "rules/edit/MarkerMark.h"

QuestionMark::QuestionMark(std::string name, MapName mapName)
    : name(std::move(name)), marker(Text::ToLower(::ToString(mapName))) {}

bool QuestionMark::IsSameName(std::string_view other) const { return Text::EqualsIgnoreCase(name, other); }

bool QuestionMark::UpdateValuesIfSameName(const QuestionMark& q) {
  if (!IsSameName(q.name)) return false;
  pos = q.pos;
  type = q.type;
  size = q.size;
  level = q.level;
  return true;
}

bool QuestionMark::IsSame(MapName markerMapName, std::string_view markerObjectName) const {
  if (markerMapName == MapName::UNDEFINED || markerMapName == MapName::CUSTOM) {
    return Text::EqualsIgnoreCase(name, markerObjectName);
  }
  return Text::EqualsIgnoreCase(marker, ::ToString(markerMapName));
}

PhraseType QuestionMark::TranslateToQuestionPhraseType() const {
  switch (type) {
    case MarkerType::PLACE:
      return PhraseType::PLAATS;
    case MarkerType::REGION:
      return PhraseType::REGIO;
    case MarkerType::WATER:
      return PhraseType::WATER;
    default:
      return PhraseType::_;
  }
}

Vector3 QuestionMark::GetMarkerScale() const { return MarkerMark::GetMarkerScaleBySizeAndType(size, type); }

std::string QuestionMark::ToJson() const {
  JsonDocument::Json j = *this;
  return JsonDocument::Dump(j, false);
}

std::string QuestionMark::ToString() const {
  return Text::Format("name={0}, type={1}, level={2}, marker={3}, size={4}", name, ::ToString(type), level,
                      marker, ::ToString(size));
}

void to_json(JsonDocument::Json& j, const QuestionMark& q) {
  j = JsonDocument::Json::Object();
  j["name"] = q.name;
  j["level"] = q.level;
  j["marker"] = q.marker;
  j["pos"] = q.pos;
  j["size"] = static_cast<int32_t>(q.size);
  j["type"] = static_cast<int32_t>(q.type);
}

void from_json(const JsonDocument::Json& j, QuestionMark& q) {
  JsonDocument::ReadMember(j, "name", q.name);
  JsonDocument::ReadMember(j, "level", q.level);
  JsonDocument::ReadMember(j, "marker", q.marker);
  JsonDocument::ReadMember(j, "pos", q.pos);
  JsonDocument::ReadMember(j, "size", q.size);
  JsonDocument::ReadMember(j, "type", q.type);
}
