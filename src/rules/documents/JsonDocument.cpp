#include "rules/documents/JsonDocument.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/core/FloatReader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

// Floats reach the tree widened to double (0.1f -> 0.10000000149011612); a double that is
// exactly a float is replaced by the double of the float's shortest decimal, so 0.1f prints
// as 0.1. Doubles that are no float stay as they are.
double ShortFloatForm(double value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) value = std::copysign(static_cast<double>(std::numeric_limits<float>::max()), value);
  const float f = static_cast<float>(value);
  if (!std::isfinite(f) || static_cast<double>(f) != value) return value;
  char buffer[32];
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    float back = 0;
    FloatReader::Float(buffer, back);
    if (back == f) break;
  }
  double shortest = 0;
  FloatReader::Double(buffer, shortest);
  return shortest;
}

void ShortenFloats(JsonDocument::Json& value) {
  if (value.isNumberFloat()) {
    value = ShortFloatForm(value.number());
  } else if (value.isStructured()) {
    for (auto& child : value) ShortenFloats(child);
  }
}

}  // namespace

std::string JsonDocument::Dump(Json& value, bool prettyPrint) {
  ShortenFloats(value);
  // Broken UTF-8 in a name is written as U+FFFD rather than failing the whole document.
  return value.Dump(prettyPrint);
}

JsonDocument::Json JsonDocument::Parse(std::string_view text) { return Json::Parse(text); }

const JsonDocument::Json* JsonDocument::ItemsOf(const Json& document) {
  if (!document.isObject()) return nullptr;
  const auto it = document.Find("Items");
  if (it == document.end() || !it->isArray()) return nullptr;
  return &*it;
}

JsonDocument::MemberCount*& JsonDocument::Innermost() {
  thread_local MemberCount* innermost = nullptr;
  return innermost;
}

JsonDocument::MemberCount::MemberCount() : outer(Innermost()) { Innermost() = this; }
JsonDocument::MemberCount::~MemberCount() { Innermost() = outer; }

JsonDocument::RecordReading*& JsonDocument::InnermostRecord() {
  thread_local RecordReading* innermost = nullptr;
  return innermost;
}

JsonDocument::RecordReading::RecordReading() : outer(InnermostRecord()) { InnermostRecord() = this; }
JsonDocument::RecordReading::~RecordReading() { InnermostRecord() = outer; }

void JsonDocument::RecordDamaged() {
  if (RecordReading* record = InnermostRecord()) record->damaged = true;
}

void JsonDocument::NoteMistyped() {
  if (MemberCount* count = Innermost()) ++count->count;
}

void JsonDocument::ReportSkipped(size_t count) {
  Log::Warning(Text::Format("JsonDocument: skipped {0} unreadable list item(s)", count));
}

void to_json(JsonDocument::Json& j, const Vector3& v) {
  j = JsonDocument::Json::Object();
  j["x"] = v.x;
  j["y"] = v.y;
  j["z"] = v.z;
}

void from_json(const JsonDocument::Json& j, Vector3& v) {
  JsonDocument::ReadMember(j, "x", v.x);
  JsonDocument::ReadMember(j, "y", v.y);
  JsonDocument::ReadMember(j, "z", v.z);
}
