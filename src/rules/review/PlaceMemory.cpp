#include "rules/review/PlaceMemory.h"

#include <vector>

namespace {

// A stored day; false (and `out` alone) when the member is missing or no day.
bool ReadDay(const JsonDocument::Json& j, const char* key, CalendarDay& out) {
  std::string text;
  if (!JsonDocument::ReadMember(j, key, text)) return false;
  const auto day = CalendarDay::Parse(text);
  if (!day) return false;
  out = *day;
  return true;
}

// False only for a member that is there but does not read: an absent one keeps its default.
template <class T>
bool ReadOptional(const JsonDocument::Json& j, const char* key, T& out) {
  return JsonDocument::ReadMember(j, key, out) || !j.Contains(key);
}

}  // namespace

void to_json(JsonDocument::Json& j, const PlaceRecord& record) {
  j = JsonDocument::Json::Object();
  j["p"] = record.place.Text();
  j["w"] = record.world;
  j["r"] = record.right;
  j["f"] = record.wrong;
  j["b"] = record.box;
  j["l"] = record.lastAsked.ToText();
  j["d"] = record.due.ToText();
  j["s"] = record.wrongInRow;
}

void from_json(const JsonDocument::Json& j, PlaceRecord& record) {
  std::string place;
  const bool hasPlace = JsonDocument::ReadMember(j, "p", place);
  const bool hasBox = JsonDocument::ReadMember(j, "b", record.box);
  const bool hasLast = ReadDay(j, "l", record.lastAsked);
  const bool hasDue = ReadDay(j, "d", record.due);
  // Every member is read, so that each one that does not read is noted.
  const bool world = ReadOptional(j, "w", record.world);
  const bool right = ReadOptional(j, "r", record.right);
  const bool wrong = ReadOptional(j, "f", record.wrong);
  const bool inRow = ReadOptional(j, "s", record.wrongInRow);
  const bool sound = hasPlace && hasBox && hasLast && hasDue && world && right && wrong && inRow;
  record.place = sound ? PlaceId::FromStored(place) : PlaceId();
}

PlaceMemory PlaceMemory::FromDocument(const std::string& text, Reading* reading) {
  Reading read = Reading::Whole;
  PlaceMemory memory;
  for (PlaceRecord& record : JsonDocument::FromJson<PlaceRecord>(text, &read)) {
    if (!record.IsSound() || memory.mRecords.count(record.place) > 0) {
      if (read == Reading::Whole) read = Reading::Partly;
      continue;
    }
    PlaceId place = record.place;
    memory.mRecords.emplace(std::move(place), std::move(record));
  }
  if (reading) *reading = read;
  return memory;
}

std::string PlaceMemory::ToDocument() const {
  std::vector<PlaceRecord> records;
  records.reserve(mRecords.size());
  for (const auto& entry : mRecords) records.push_back(entry.second);
  return JsonDocument::ToJson(records);
}

const PlaceRecord* PlaceMemory::Find(const PlaceId& place) const {
  const auto it = mRecords.find(place);
  return it == mRecords.end() ? nullptr : &it->second;
}

void PlaceMemory::Answer(const PlaceId& place, int32_t world, bool rightFirstTime, CalendarDay today) {
  if (place.Empty()) return;
  if (const auto it = mRecords.find(place); it != mRecords.end()) {
    it->second.Answer(world, rightFirstTime, today);
  } else {
    mRecords.emplace(place, PlaceRecord::FirstAsked(place, world, rightFirstTime, today));
  }
}
