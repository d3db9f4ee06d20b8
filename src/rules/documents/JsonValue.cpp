#include "rules/documents/JsonValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <optional>

#include "rules/documents/JsonView.h"

namespace {

JsonValue FromView(const JsonView& view) {
  switch (view.kind()) {
    case JsonView::Kind::Null:
      return JsonValue();
    case JsonView::Kind::Boolean:
      return JsonValue(view.boolean());
    case JsonView::Kind::Integer:
      return JsonValue(view.integer());
    case JsonView::Kind::Float:
      return JsonValue(view.number());
    case JsonView::Kind::String:
      return JsonValue(view.text());
    case JsonView::Kind::Array: {
      JsonValue array = JsonValue::Array();
      for (const JsonView& item : view) array.PushBack(FromView(item));
      return array;
    }
    case JsonView::Kind::Object: {
      JsonValue object = JsonValue::Object();
      // A name twice keeps its first place and its last value.
      for (const JsonView& member : view) object[member.key()] = FromView(member);
      return object;
    }
  }
  return JsonValue();
}

// The number as the stores have always held it: the shortest digits that read back the same
// as the JSON library that wrote them found them (its Grisu2, kept for that alone), a
// fraction or ".0" below 10^15 and from 10^-4 on, else "d.ddde+xx".
void AppendFloat(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<size_t>(end - buffer));
}

// The length of the UTF-8 sequence starting at `s[i]` when it is whole and valid (no overlong
// form, no surrogate, nothing past U+10FFFF); else 0 and `bad` the bytes to drop (the lead
// and the continuations before the one that broke it).
size_t ValidSequence(std::string_view s, size_t i, size_t& bad) {
  const auto lead = static_cast<unsigned char>(s[i]);
  bad = 1;
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= s.size()) {
      bad = k;
      return 0;
    }
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (c < low || c > high) {
      bad = k;
      return 0;
    }
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

void AppendText(std::string& out, std::string_view s) {
  out.push_back('"');
  for (size_t i = 0; i < s.size();) {
    size_t bad = 0;
    const size_t length = ValidSequence(s, i, bad);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD; the byte that broke a sequence is read again
      i += bad;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (length > 1) {
      out.append(s.substr(i, length));
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\b') {
      out += "\\b";
    } else if (c == '\f') {
      out += "\\f";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out.push_back(static_cast<char>(c));
    }
    i += length;
  }
  out.push_back('"');
}

void Indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth) * 4, ' '); }

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
  const std::optional<JsonView> view = JsonView::Parse(text);
  return view ? FromView(*view) : Discarded();
}

double JsonValue::number() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Unsigned:
      return static_cast<double>(unsigned_);
    case Kind::Float:
      return float_;
    default:
      return 0;
  }
}

JsonValue& JsonValue::operator[](std::string_view name) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == name) return items_[i];
  }
  keys_.emplace_back(name);
  return items_.emplace_back();
}

std::vector<JsonValue>::const_iterator JsonValue::Find(std::string_view name) const {
  if (kind_ != Kind::Object) return items_.end();
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == name) return items_.begin() + static_cast<std::ptrdiff_t>(i);
  }
  return items_.end();
}

void JsonValue::PushBack(JsonValue item) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  items_.push_back(std::move(item));
}

std::string JsonValue::Dump(bool pretty) const {
  std::string out;
  DumpTo(out, pretty, 0);
  return out;
}

void JsonValue::DumpTo(std::string& out, bool pretty, int depth) const {
  switch (kind_) {
    case Kind::Null:
    case Kind::Discarded:
      out += kind_ == Kind::Null ? "null" : "<discarded>";
      return;
    case Kind::Boolean:
      out += boolean_ ? "true" : "false";
      return;
    case Kind::Integer:
      out += std::to_string(integer_);
      return;
    case Kind::Unsigned:
      out += std::to_string(unsigned_);
      return;
    case Kind::Float:
      AppendFloat(out, float_);
      return;
    case Kind::String:
      AppendText(out, text_);
      return;
    case Kind::Array:
    case Kind::Object:
      break;
  }
  const bool object = kind_ == Kind::Object;
  const char open = object ? '{' : '[';
  const char close = object ? '}' : ']';
  out.push_back(open);
  if (items_.empty()) {
    out.push_back(close);
    return;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) out.push_back(',');
    if (pretty) {
      out.push_back('\n');
      Indent(out, depth + 1);
    }
    if (object) {
      AppendText(out, keys_[i]);
      out += pretty ? ": " : ":";
    }
    items_[i].DumpTo(out, pretty, depth + 1);
  }
  if (pretty) {
    out.push_back('\n');
    Indent(out, depth);
  }
  out.push_back(close);
}
