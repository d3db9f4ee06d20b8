#include "engine/prefs/PrefsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "engine/core/FloatReader.h"
#include "engine/core/Text.h"

namespace PrefsText {
namespace {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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
  for (size_t at = text.find('\\'); at != std::string_view::npos && at + 1 < text.size();
       at = text.find('\\', at + 2)) {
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

// The whole text as one float (leading blanks allowed, as a stream reads it); beyond the
// largest float is no float. Below the smallest normal one it reads as the nearest (the C
// library reports those as out of range too, and the store writes them).
bool ParseFloat(std::string_view text, float& out) {
  if (text == "NaN") {
    out = std::nanf("");
    return true;
  }
  if (text == "Infinity") {
    out = INFINITY;
    return true;
  }
  if (text == "-Infinity") {
    out = -INFINITY;
    return true;
  }
  float value = 0;
  const FloatReader::Read read = FloatReader::Float(text, value);
  if (read.length == 0 || read.length != text.size() || read.overflow) return false;
  out = value;
  return true;
}

// The shortest text that reads back as the same float. printf and the reader follow the C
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
    return "Unsupported type: " + Text::Excerpt(tag);
  }
  if (!ok) return "Unreadable " + std::string(tag) + " value: " + Text::Excerpt(plain);
  return {};
}

struct Fields {
  std::string_view key, value, tag;
};

// Key, value text and tag of an entry: exactly two field separators.
std::optional<Fields> SplitFields(std::string_view entry) {
  const size_t first = FindSeparator(entry, 0, ':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = FindSeparator(entry, first + kFieldSeparator.size(), ':');
  if (second == std::string_view::npos ||
      FindSeparator(entry, second + kFieldSeparator.size(), ':') != std::string_view::npos)
    return std::nullopt;
  return Fields{entry.substr(0, first),
                entry.substr(first + kFieldSeparator.size(), second - first - kFieldSeparator.size()),
                entry.substr(second + kFieldSeparator.size())};
}

// Reads entries into a table, noting what could not be read and which keys repeat.
struct EntryReader {
  enum class Outcome { Read, Unreadable, Malformed };
  Decoded& decoded;
  std::set<std::string, std::less<>> repeated;

  // Malformed: not key, value and tag; Unreadable: those, but the value does not convert.
  Outcome Read(std::string_view entry) {
    const std::optional<Fields> fields = SplitFields(entry);
    if (!fields) return Outcome::Malformed;
    PrefsValue parsed;
    std::string problem = ParseValue(fields->tag, fields->value, parsed);
    if (!problem.empty()) {
      Problem(std::move(problem));
      return Outcome::Unreadable;
    }
    std::string key = Unescape(fields->key);
    if (decoded.table.count(key) > 0 && repeated.insert(key).second) decoded.duplicates.push_back(key);
    decoded.table.insert_or_assign(std::move(key), std::move(parsed));
    return Outcome::Read;
  }

  // The entry read as lines (LF or CRLF), each an entry. False, reading nothing, unless it
  // has two lines or more that are not blank and one of them has the form of an entry.
  bool ReadLines(std::string_view entry) {
    std::vector<std::string_view> lines;
    bool anyEntry = false;
    for (size_t start = 0; start <= entry.size();) {
      size_t end = entry.find('\n', start);
      if (end == std::string_view::npos) end = entry.size();
      std::string_view line = entry.substr(start, end - start);
      start = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty()) continue;
      lines.push_back(line);
      anyEntry = anyEntry || SplitFields(line).has_value();
    }
    if (lines.size() < 2 || !anyEntry) return false;
    for (std::string_view line : lines) {
      if (Read(line) == Outcome::Malformed) Problem("Unreadable entry: " + Text::Excerpt(line, 80));
    }
    decoded.linePerEntry = true;
    return true;
  }

  void Problem(std::string text) { decoded.problems.push_back(std::move(text)); }
};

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
    // A key that starts with the mark would lose it when read: its first byte is escaped.
    if (first && key.substr(0, kByteOrderMark.size()) == kByteOrderMark) out += '\\';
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
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
    decoded.byteOrderMark = true;
  }
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text.empty()) return decoded;

  EntryReader reader{decoded, {}};
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = FindSeparator(text, start, ';');
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(start, end - start);
    start = end + kEntrySeparator.size();
    if (reader.Read(entry) != EntryReader::Outcome::Malformed) continue;
    // A written entry never holds a third " : ": this may be entries one per line.
    if (!reader.ReadLines(entry)) reader.Problem("Unreadable entry: " + Text::Excerpt(entry, 80));
  }
  return decoded;
}

}  // namespace PrefsText
