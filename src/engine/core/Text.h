#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text helpers with invariant (culture-independent) rules on UTF-8. Case mapping covers
// ASCII and the accented Latin letters of Dutch and its neighbours (Fryslân, Curaçao, the
// ligature IJ), one letter for one of the same byte length; other text is left as it is.
namespace Text {

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The accented Latin letters of Latin-1 and Latin Extended-A as their plain letters, case
// kept ("Fryslân" -> "Fryslan", "Curaçao" -> "Curacao", the ligature "ĳ" -> "ij", "ß" ->
// "ss"); other text is left as it is.
std::string FoldAccents(std::string_view s);
// Characters (code points) of UTF-8 text, not bytes.
size_t CharacterCount(std::string_view s);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view s, char separator);
// Strict decimal integer (optional sign, digits only); false on anything else or overflow.
bool TryParseInt(std::string_view s, int32_t& out);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value);

// A float's default text form: at most 7 significant digits, no trailing zeros,
// whole numbers without decimals (3 -> "3", 2.5 -> "2.5").
std::string FromFloat(float value);

inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(char c) { return std::string(1, c); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }
inline std::string ToText(float f) { return FromFloat(f); }
inline std::string ToText(double d) { return FromFloat(static_cast<float>(d)); }
template <typename T>
requires std::is_integral_v<T> std::string ToText(T v) { return std::to_string(v); }

// The text as a log line may quote it: valid UTF-8 kept, a backslash doubled, control
// characters and broken bytes as \n, \r, \t or \xNN, and cut after about `maxBytes` bytes
// with a note of the whole length. Stored text can be anything a file holds.
std::string Excerpt(std::string_view text, size_t maxBytes = 200);
// The whole text with control characters and broken bytes escaped as Excerpt does (a
// backslash left single): what a terminal shows of it is the text, and nothing moves it.
std::string Printable(std::string_view text);
// Whether Printable would leave the text as it is.
bool IsPrintable(std::string_view text);
// Length of the well-formed UTF-8 sequence of two to four bytes at `at` (no overlong form, no
// surrogate, at most U+10FFFF), its code point in `code`; 0 for anything else.
size_t Utf8Sequence(std::string_view s, size_t at, uint32_t& code);

// Composite formatting: "{0} goed in {1} pogingen". A placeholder without an argument
// stays as it is; "{{" and "}}" stand for single braces.
std::string FormatList(std::string_view format, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {ToText(args)...});
}

}  // namespace Text
