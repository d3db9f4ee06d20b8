#include "rules/share/ListSource.h"

#include "engine/core/Text.h"
#include "rules/share/PlaceListLink.h"

namespace {
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // A path copied from a file manager or a shell comes quoted.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
    s.remove_prefix(1);
    s.remove_suffix(1);
  }
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%20" and the like as the bytes they stand for; a broken escape stays as it is.
std::string PercentDecoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The characters of a list's code: URL-safe base 64.
bool IsCode(std::string_view s) {
  for (char c : s) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '-' && c != '_') return false;
  }
  return true;
}

constexpr size_t kShortestCode = 16;  // shorter than any list's code: a file name
}  // namespace

ListSource ListSource::Of(std::string_view given, std::string_view home, std::string_view folder) {
  const std::string_view text = Trimmed(given);
  if (text.empty()) return {};
  if (PlaceListLink::HasList(text) || Text::StartsWith(text, "http://") || Text::StartsWith(text, "https://"))
    return {Kind::Link, std::string(text)};
  if (Text::StartsWith(text, "file://")) {
    std::string_view path = text.substr(7);
    if (Text::StartsWith(path, "localhost/")) path.remove_prefix(9);
    return {Kind::File, PercentDecoded(path)};
  }
  if (Text::StartsWith(text, "~/") && !home.empty())
    return {Kind::File, std::string(home) + std::string(text.substr(1))};
  const bool path = text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos;
  if (!path && text.size() >= kShortestCode && IsCode(text) && !Text::EndsWith(Text::ToLower(text), ".json"))
    return {Kind::Link, std::string(text)};
  if (!path && !folder.empty()) return {Kind::File, std::string(folder) + "/" + std::string(text)};
  return {Kind::File, std::string(text)};
}
