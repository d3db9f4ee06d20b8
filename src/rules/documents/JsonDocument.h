#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "rules/documents/JsonValue.h"

// Every stored list is a JSON object whose single member "Items" holds the records in order.
// Records take part through to_json(JsonDocument::Json&, const T&) and
// from_json(const JsonDocument::Json&, T&) found next to the record type; ordered members keep
// the field order of the record in the text.
class JsonDocument {
 public:
  using Json = JsonValue;

  // How much of a document was read: everything (also of "{}"); all but some items or members
  // (of the wrong kind, or numbers the field cannot hold); or nothing (no text, not JSON, no
  // "Items" array).
  enum class Reading { Whole, Partly, Unreadable };

  // The "Items" of the document; empty on any failure (no text, not JSON, no "Items", not an
  // array). Elements of the wrong kind (a number where a record belongs) are skipped.
  template <class T>
  static std::vector<T> FromJson(const std::string& json, Reading* reading = nullptr) {
    std::vector<T> items;
    const Json document = Parse(json);
    const Json* list = ItemsOf(document);
    if (reading) *reading = Reading::Unreadable;
    if (list == nullptr) {
      // An empty object is an empty list that holds nothing to lose.
      if (reading && document.isObject() && document.empty()) *reading = Reading::Whole;
      return items;
    }
    items.reserve(list->size());
    size_t skipped = 0;
    MemberCount mistyped;
    for (const Json& element : *list) {
      T item{};
      if (TryGet(element, item)) {
        items.push_back(std::move(item));
      } else {
        ++skipped;
      }
    }
    if (skipped > 0) ReportSkipped(skipped);
    if (reading) *reading = skipped > 0 || mistyped.count > 0 ? Reading::Partly : Reading::Whole;
    return items;
  }

  // Compact, or indented by four spaces. Equal data always gives equal text.
  template <class T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    Json document = Json::Object();
    Json& list = document["Items"] = Json::Array();
    for (const auto& item : items) list.PushBack(ToValue(static_cast<const T&>(item)));
    return Dump(document, prettyPrint);
  }

  // Reads `key` of an object into `out` when present and of a fitting kind; otherwise `out`
  // keeps its value, so a record missing a member keeps that member's default.
  template <class T>
  static bool ReadMember(const Json& object, const char* key, T& out) {
    if (!object.isObject()) return false;
    const auto it = object.Find(key);
    if (it == object.end()) return false;
    if (TryGet(*it, out)) return true;
    NoteMistyped();
    return false;
  }

  template <class T>
  static bool TryGet(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.isBoolean()) return false;
      out = value.boolean();
    } else if constexpr (std::is_enum_v<T>) {
      // Codes out of the enumeration's range pass unchanged; only the width is checked.
      std::underlying_type_t<T> code{};
      if (!TryGet(value, code)) return false;
      out = static_cast<T>(code);
    } else if constexpr (std::is_integral_v<T>) {
      // Whole numbers only, and only those the type can hold.
      if (value.isNumberUnsigned()) {
        const auto n = value.unsignedInteger();
        if (!std::in_range<T>(n)) return false;
        out = static_cast<T>(n);
      } else if (value.isNumberInteger()) {
        const auto n = value.integer();
        if (!std::in_range<T>(n)) return false;
        out = static_cast<T>(n);
      } else {
        return false;
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      // A number beyond the type's range would read as infinity, which JSON cannot hold.
      if (!value.isNumber()) return false;
      const double number = value.number();
      if constexpr (std::is_same_v<T, float>) {
        // Below this a double rounds to a finite float (the largest, at most).
        if (!(std::fabs(number) < 0x1.ffffffp127)) return false;
      }
      out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.isString()) return false;
      out = value.text();
    } else {
      // Records read only from objects; their from_json should itself use ReadMember, and
      // calls RecordDamaged() for a part that makes the whole record unreadable.
      if (!value.isObject()) return false;
      RecordReading reading;
      from_json(value, out);
      if (reading.damaged) return false;
    }
    return true;
  }

  // From a record's from_json: a part of it does not read, so the record is skipped (and the
  // document read in part). No exceptions: the browser's build has none.
  static void RecordDamaged();

  // The document text of one JSON value (a record on its own): floats in their short form;
  // an infinity as the largest float of its sign and NaN as 0, as JSON has no such numbers.
  static std::string Dump(Json& value, bool prettyPrint);
  // The parsed text, or a discarded value when it is not JSON.
  static Json Parse(std::string_view text);

 private:
  // Counts the members that ReadMember found but could not read while it lives (the reads
  // of one document); reads run on one thread, the counts are the thread's own.
  struct MemberCount {
    MemberCount();
    ~MemberCount();
    MemberCount(const MemberCount&) = delete;
    MemberCount& operator=(const MemberCount&) = delete;
    size_t count = 0;
    MemberCount* outer;
  };
  static void NoteMistyped();
  static MemberCount*& Innermost();
  // Whether the record being read (the innermost one) was called damaged.
  struct RecordReading {
    RecordReading();
    ~RecordReading();
    RecordReading(const RecordReading&) = delete;
    RecordReading& operator=(const RecordReading&) = delete;
    bool damaged = false;
    RecordReading* outer;
  };
  static RecordReading*& InnermostRecord();

  template <class T>
  static Json ToValue(const T& item) {
    if constexpr (std::is_enum_v<T>) {
      return Json(static_cast<std::underlying_type_t<T>>(item));
    } else {
      return Json(item);
    }
  }
  static const Json* ItemsOf(const Json& document);
  static void ReportSkipped(size_t count);
};

// Positions are stored as objects with the members "x", "y" and "z".
void to_json(JsonDocument::Json& j, const Vector3& v);
void from_json(const JsonDocument::Json& j, Vector3& v);
