#include "engine/prefs/PrefsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Text.h"

namespace PrefsText {
namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";

// Runs without escapes are copied whole: documents are long and escapes comparatively rare.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr auto kEscaped = [] {
    std::array<bool, 256> escaped{};
    escaped['\\'] = escaped[';'] = escaped[':'] = true;
    return escaped;
  }();
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (kEscaped[static_cast<unsigned char>(c)]) {
      out.append(text.data() + run, i - run);
      out += '\\';
      out += c;
      run = i + 1;
    }
  }
  out.append(text.data() + run, text.size() - run);
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t run = 0;
  for (size_t at = text.find('\\'); at != std::string_view::npos && at + 1 < text.size(); at = text.find('\\', at + 2)) {
    out.append(text.data() + run, at - run);
    out += text[at + 1];
    run = at + 2;
  }
  if (run < text.size()) out.append(text.data() + run, text.size() - run);
  return out;
}

// The separator " <mark> " at or after `from`, or npos. A ';' or ':' of a key or value always
// follows a backslash, never a space, so the first such mark with spaces around is the one.
size_t FindSeparator(std::string_view text, size_t from, char mark) {
  for (size_t at = text.find(mark, from); at != std::string_view::npos; at = text.find(mark, at + 1)) {
    if (at > 0 && text[at - 1] == ' ' && at + 1 < text.size() && text[at + 1] == ' ') return at - 1;
  }
  return std::string_view::npos;
}

// The whole text as one float (leading blanks allowed, as a stream reads it); out of range is
// no float.
bool ParseFloat(std::string_view text, float& out) {
  if (text == "NaN") { out = std::nanf(""); return true; }
  if (text == "Infinity") { out = INFINITY; return true; }
  if (text == "-Infinity") { out = -INFINITY; return true; }
  const std::string copy(text);  // strtof needs the terminating zero
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  if (end == copy.c_str() || end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  out = value;
  return true;
}

// The shortest text that reads back as the same float. printf and strtof follow the C
// locale, which this program never changes (the stream library would cost the browser's
// download a tenth of the game for this alone).
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32] = "";
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    float back = 0;
    if (ParseFloat(text, back) && back == value) break;
  }
  return text;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& out) {
  Int value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return false;
  out = value;
  return true;
}

std::string ValueText(const PrefsValue& value) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FloatText(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
  };
  return std::visit(Visitor{}, value);
}

// Empty text when the value reads; else the reason.
std::string ParseValue(std::string_view tag, std::string_view text, PrefsValue& out) {
  if (tag == "String") {
    out = Unescape(text);
    return {};
  }
  const std::string plain = Unescape(text);
  bool ok = false;
  if (tag == "Int32") {
    int32_t v = 0;
    ok = ParseInteger(plain, v);
    if (ok) out = v;
  } else if (tag == "Int64") {
    int64_t v = 0;
    ok = ParseInteger(plain, v);
    if (ok) out = v;
  } else if (tag == "Single") {
    float v = 0;
    ok = ParseFloat(plain, v);
    if (ok) out = v;
  } else if (tag == "Boolean") {
    ok = Text::EqualsIgnoreCase(plain, "True") || Text::EqualsIgnoreCase(plain, "False");
    if (ok) out = Text::EqualsIgnoreCase(plain, "True");
  } else {
    return "Unsupported type: " + std::string(tag);
  }
  if (!ok) return "Unreadable " + std::string(tag) + " value: " + plain;
  return {};
}

}  // namespace

std::string_view TypeTag(const PrefsValue& value) {
  static constexpr std::string_view kTags[] = {"String", "Int32", "Int64", "Single", "Boolean"};
  return kTags[value.index()];
}

std::string Encode(const PrefsTable& table) {
  std::string out;
  size_t size = 0;
  for (const auto& [key, value] : table) {
    const auto* text = std::get_if<std::string>(&value);
    size += key.size() + (text ? text->size() : 16) + 16;
  }
  out.reserve(size + size / 16);
  bool first = true;
  for (const auto& [key, value] : table) {
    if (!first) out += kEntrySeparator;
    first = false;
    AppendEscaped(out, key);
    out += kFieldSeparator;
    if (const auto* text = std::get_if<std::string>(&value)) {
      AppendEscaped(out, *text);
    } else {
      AppendEscaped(out, ValueText(value));
    }
    out += kFieldSeparator;
    out += TypeTag(value);
  }
  return out;
}

Decoded Decode(std::string_view text) {
  Decoded decoded;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text.empty()) return decoded;

  size_t start = 0;
  while (start <= text.size()) {
    size_t end = FindSeparator(text, start, ';');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(start, end - start);
    start = end + kEntrySeparator.size();

    const size_t first = FindSeparator(entry, 0, ':');
    const size_t second = first == std::string_view::npos ? first : FindSeparator(entry, first + kFieldSeparator.size(), ':');
    if (second == std::string_view::npos ||
        FindSeparator(entry, second + kFieldSeparator.size(), ':') != std::string_view::npos) {
      decoded.problems.push_back("Unreadable entry: " + std::string(entry.substr(0, 80)));
      continue;
    }
    const std::string_view key = entry.substr(0, first);
    const std::string_view value = entry.substr(first + kFieldSeparator.size(), second - first - kFieldSeparator.size());
    const std::string_view tag = entry.substr(second + kFieldSeparator.size());
    PrefsValue parsed;
    std::string problem = ParseValue(tag, value, parsed);
    if (!problem.empty()) {
      decoded.problems.push_back(std::move(problem));
      continue;
    }
    decoded.table.insert_or_assign(Unescape(key), std::move(parsed));
  }
  return decoded;
}

}  // namespace PrefsText
