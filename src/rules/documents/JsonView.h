#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A read-only JSON tree over a text that outlives it: texts without escapes stay views into
// the text, so a large document is read in place. Strict JSON (RFC 8259, UTF-8), no
// exceptions; nesting deeper than kMaxDepth is refused rather than recursed into. The stored
// documents are read through it (JsonValue::Parse).
class JsonView {
 public:
  enum class Kind : uint8_t { Null, Boolean, Integer, Float, String, Array, Object };
  static constexpr int kMaxDepth = 64;

  // Nothing when the text is no single JSON value (whitespace around it aside).
  static std::optional<JsonView> Parse(std::string_view text);

  Kind kind() const { return kind_; }
  bool isObject() const { return kind_ == Kind::Object; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isString() const { return kind_ == Kind::String; }
  bool isBoolean() const { return kind_ == Kind::Boolean; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Float; }
  bool isNumberInteger() const { return kind_ == Kind::Integer; }

  bool boolean() const { return boolean_; }
  int64_t integer() const { return integer_; }
  // Any number as a double; an integer converted.
  double number() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : float_; }
  std::string_view text() const { return escaped_ ? std::string_view(decoded_) : raw_; }
  // A member's name, for the values of an object.
  std::string_view key() const { return keyEscaped_ ? std::string_view(keyDecoded_) : keyRaw_; }

  // An array's items or an object's members, in the text's order.
  const std::vector<JsonView>& items() const { return items_; }
  std::vector<JsonView>::const_iterator begin() const { return items_.begin(); }
  std::vector<JsonView>::const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  const JsonView& operator[](size_t i) const { return items_[i]; }
  // The member of that name (the last one if the name comes twice); null when absent.
  const JsonView* Find(std::string_view name) const;

 private:
  friend class JsonViewParser;
  Kind kind_ = Kind::Null;
  bool boolean_ = false;
  bool escaped_ = false;
  bool keyEscaped_ = false;
  int64_t integer_ = 0;
  double float_ = 0;
  std::string_view raw_;
  std::string decoded_;
  std::string_view keyRaw_;
  std::string keyDecoded_;
  std::vector<JsonView> items_;
};
