#include "engine/core/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace Text {

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Latin-1 Supplement and Latin Extended-A: every pair whose two letters take two bytes.
// Dotted and dotless i (U+0130, U+0131) are left alone: their partners take one byte.
uint32_t LowerLatin(uint32_t c) {
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  const bool evenUpper =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
  return c;
}

uint32_t UpperLatin(uint32_t c) {
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  const bool evenUpper =
      (c >= 0x101 && c <= 0x12F) || (c >= 0x133 && c <= 0x137) || (c >= 0x14B && c <= 0x177);
  const bool oddUpper = (c >= 0x13A && c <= 0x148) || (c >= 0x17A && c <= 0x17E);
  if ((evenUpper && c % 2 == 1) || (oddUpper && c % 2 == 0)) return c - 1;
  return c;
}

// The two-byte sequence at s[i] as a code point, or 0 when there is none.
uint32_t TwoByteAt(std::string_view s, size_t i) {
  if (i + 1 >= s.size()) return 0;
  const auto lead = static_cast<unsigned char>(s[i]);
  const auto next = static_cast<unsigned char>(s[i + 1]);
  if ((lead & 0xE0) != 0xC0 || (next & 0xC0) != 0x80) return 0;
  return ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
}

std::string MapCase(std::string_view s, char (*ascii)(char), uint32_t (*latin)(uint32_t)) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    if (const uint32_t c = TwoByteAt(out, i)) {
      const uint32_t mapped = latin(c);
      out[i] = static_cast<char>(0xC0 | (mapped >> 6));
      out[i + 1] = static_cast<char>(0x80 | (mapped & 0x3F));
      ++i;
    } else {
      out[i] = ascii(out[i]);
    }
  }
  return out;
}
}  // namespace

std::string ToLower(std::string_view s) { return MapCase(s, LowerAscii, LowerLatin); }

std::string ToUpper(std::string_view s) { return MapCase(s, UpperAscii, UpperLatin); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Case mapping keeps byte lengths, so texts of different lengths never match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint32_t ca = TwoByteAt(a, i);
    const uint32_t cb = TwoByteAt(b, i);
    if (ca && cb) {
      if (LowerLatin(ca) != LowerLatin(cb)) return false;
      ++i;
    } else if (ca || cb || LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

namespace {
// The plain letters of U+00C0..U+017F, one entry per code point; empty: not a letter to fold.
// Upper and lower case alternate in Latin Extended-A, as LowerLatin sets out; sixteen code
// points a row.
// clang-format off
constexpr std::string_view kPlainLatin[] = {
    // U+00C0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
// clang-format on
static_assert(std::size(kPlainLatin) == 0x180 - 0xC0);
}  // namespace

std::string FoldAccents(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const uint32_t c = TwoByteAt(s, i);
    if (c >= 0xC0 && c < 0x180 && !kPlainLatin[c - 0xC0].empty()) {
      out.append(kPlainLatin[c - 0xC0]);
      ++i;
    } else if (c != 0) {
      out.append(s.substr(i, 2));
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

size_t CharacterCount(std::string_view s) {
  size_t count = 0;
  for (const char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(separator, pos);
    if (hit == std::string_view::npos) {
      parts.emplace_back(s.substr(pos));
      return parts;
    }
    parts.emplace_back(s.substr(pos, hit - pos));
    pos = hit + 1;
  }
}

bool TryParseInt(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  const char* last = s.data() + s.size();
  if (*first == '+') ++first;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return false;
  out = value;
  return true;
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::string FromFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  if (std::string_view(buffer) == "-0") return "0";
  return std::string(buffer);
}

size_t Utf8Sequence(std::string_view s, size_t at, uint32_t& code) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > s.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

namespace {

// Length of the well-formed UTF-8 sequence at `at` of a character above U+009F, else 0.
size_t PrintableSequence(std::string_view s, size_t at) {
  uint32_t code = 0;
  const size_t length = Utf8Sequence(s, at, code);
  return code >= 0xA0 ? length : 0;
}

}  // namespace

namespace {

// Appends the character at `at` as it is when printable, else as its escape; the bytes taken.
size_t AppendPrintable(std::string& out, std::string_view text, size_t at, bool doubleBackslash) {
  const unsigned char c = static_cast<unsigned char>(text[at]);
  if (c >= 0x20 && c < 0x7F) {
    if (c == '\\' && doubleBackslash) out += '\\';
    out += static_cast<char>(c);
    return 1;
  }
  if (const size_t length = c >= 0x80 ? PrintableSequence(text, at) : 0) {
    out.append(text.substr(at, length));
    return length;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
  }
  return 1;
}

}  // namespace

std::string Excerpt(std::string_view text, size_t maxBytes) {
  std::string out;
  size_t at = 0;
  while (at < text.size() && out.size() < maxBytes) at += AppendPrintable(out, text, at, true);
  if (at < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) at += AppendPrintable(out, text, at, false);
  return out;
}

bool IsPrintable(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F) {
      ++at;
    } else if (const size_t length = c >= 0x80 ? PrintableSequence(text, at) : 0) {
      at += length;
    } else {
      return false;
    }
  }
  return true;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out.push_back('}');
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        int32_t index = -1;
        if (TryParseInt(format.substr(i + 1, close - i - 1), index) && index >= 0 &&
            static_cast<size_t>(index) < args.size()) {
          out.append(args[static_cast<size_t>(index)]);
          i = close;
          continue;
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace Text
