#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One JSON value that the stored documents are built from and read into: null, a flag, a
// whole number, a number with a fraction, a text, an array, or an object whose members keep
// the order they were added in. Records take part through to_json(JsonValue&, const T&) and
// from_json(const JsonValue&, T&) found next to their type. Its text (Dump) is the one the
// stores have always held, to the byte; Parse reads strict JSON (JsonView) and gives a
// discarded value for anything else.
class JsonValue {
 public:
  enum class Kind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object, Discarded };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}                                      // NOLINT: null, as a document writes it
  JsonValue(bool value) : kind_(Kind::Boolean), boolean_(value) {}  // NOLINT: values convert
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  JsonValue(T value) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Integer;
      integer_ = value;
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = value;
    }
  }
  template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  JsonValue(T value) : kind_(Kind::Float), float_(static_cast<double>(value)) {}  // NOLINT
  JsonValue(std::string value) : kind_(Kind::String), text_(std::move(value)) {}  // NOLINT
  JsonValue(std::string_view value) : kind_(Kind::String), text_(value) {}        // NOLINT
  JsonValue(const char* value) : kind_(Kind::String), text_(value) {}             // NOLINT
  // An array of the items' values.
  template <class T>
  JsonValue(const std::vector<T>& items) : kind_(Kind::Array) {  // NOLINT
    items_.reserve(items.size());
    for (const T& item : items) items_.emplace_back(item);
  }
  // A record, through its to_json.
  template <class T, class = decltype(to_json(std::declval<JsonValue&>(), std::declval<const T&>()))>
  JsonValue(const T& record) {  // NOLINT
    to_json(*this, record);
  }

  static JsonValue Object() { return JsonValue(Kind::Object); }
  static JsonValue Array() { return JsonValue(Kind::Array); }
  static JsonValue Discarded() { return JsonValue(Kind::Discarded); }
  // The value the text holds; Discarded() when it is no JSON.
  static JsonValue Parse(std::string_view text);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBoolean() const { return kind_ == Kind::Boolean; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float; }
  // A whole number (its sign aside); one of at least zero is also an unsigned one.
  bool isNumberInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  bool isNumberUnsigned() const {
    return kind_ == Kind::Unsigned || (kind_ == Kind::Integer && integer_ >= 0);
  }
  bool isNumberFloat() const { return kind_ == Kind::Float; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }
  bool isStructured() const { return isArray() || isObject(); }
  bool isDiscarded() const { return kind_ == Kind::Discarded; }

  bool boolean() const { return boolean_; }
  int64_t integer() const { return kind_ == Kind::Unsigned ? static_cast<int64_t>(unsigned_) : integer_; }
  uint64_t unsignedInteger() const {
    return kind_ == Kind::Unsigned ? unsigned_ : static_cast<uint64_t>(integer_);
  }
  // Any number as a double.
  double number() const;
  const std::string& text() const { return text_; }

  // An array's items or an object's members' values, in order.
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::vector<JsonValue>::const_iterator begin() const { return items_.begin(); }
  std::vector<JsonValue>::const_iterator end() const { return items_.end(); }
  std::vector<JsonValue>::iterator begin() { return items_.begin(); }
  std::vector<JsonValue>::iterator end() { return items_.end(); }
  // A member's name, by its place among the members.
  const std::string& key(size_t i) const { return keys_[i]; }

  // The member of that name, made (null, at the end) when the object lacks it; a null value
  // becomes an empty object first.
  JsonValue& operator[](std::string_view name);
  // The member of that name, or end().
  std::vector<JsonValue>::const_iterator Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != end(); }
  // Adds an item to an array (a null value becomes an empty array first).
  void PushBack(JsonValue item);

  // Compact, or indented by four spaces; texts as UTF-8, a broken sequence as U+FFFD; a number
  // with a fraction in its shortest form that reads back the same (an infinity or NaN, which
  // JSON cannot hold, as null).
  std::string Dump(bool pretty = false) const;

 private:
  explicit JsonValue(Kind kind) : kind_(kind) {}
  void DumpTo(std::string& out, bool pretty, int depth) const;

  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  int64_t integer_ = 0;
  uint64_t unsigned_ = 0;
  double float_ = 0;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<std::string> keys_;  // an object's member names, beside items_
};
