#include "rules/edit/MarkerMark.h"

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"

Vector3 MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize size, MarkerType type) {
  int column;
  switch (type) {
    case MarkerType::PLACE:
      column = 0;
      break;
    case MarkerType::REGION:
      column = 1;
      break;
    case MarkerType::WATER:
      column = 2;
      break;
    default:
      return {};
  }
  int row;
  switch (size) {
    case MarkerSize::XL:
      row = 0;
      break;
    case MarkerSize::L:
      row = 1;
      break;
    case MarkerSize::M:
      row = 2;
      break;
    case MarkerSize::S:
    case MarkerSize::XS:
      row = 3;
      break;
    default:
      return {};
  }
  static constexpr float kScales[4][3] = {
      {3.0f, 5.0f, 3.5f}, {2.5f, 4.0f, 3.0f}, {2.0f, 3.0f, 2.5f}, {1.5f, 2.0f, 2.0f}};
  const float s = kScales[row][column];
  return {s, s, s};
}

std::string MarkerMark::GetTypeString(MarkerType type) {
  switch (type) {
    case MarkerType::WATER:
      return "water";
    case MarkerType::REGION:
      return "regio";
    default:
      return "plaats";
  }
}

std::string MarkerMark::ToString() const {
  return Text::Format("name={0}, pos={1} size={2}", name, ::ToString(pos), ::ToString(size));
}

void to_json(JsonDocument::Json& j, const MarkerMark& m) {
  j = JsonDocument::Json::Object();
  j["name"] = m.name;
  j["pos"] = m.pos;
  j["size"] = static_cast<int32_t>(m.size);
  j["type"] = static_cast<int32_t>(m.type);
}

void from_json(const JsonDocument::Json& j, MarkerMark& m) {
  JsonDocument::ReadMember(j, "name", m.name);
  JsonDocument::ReadMember(j, "pos", m.pos);
  JsonDocument::ReadMember(j, "size", m.size);
  JsonDocument::ReadMember(j, "type", m.type);
}
