#pragma once
#include <cstddef>
#include <string_view>

// Reads a number at the start of a text as the C library's strtod and strtof read it in the
// "C" locale: blanks first, a sign, decimal digits with a '.' and an 'e' exponent, hexadecimal
// ones ("0x") with a 'p' exponent, "inf", "infinity" and "nan" (with "(...)"), rounded to the
// nearest double or float, ties to even. No long double on the way: in the browser's build
// that is a software floating point of 128 bits, and a good part of the download.
namespace FloatReader {

struct Read {
  size_t length = 0;      // the characters read; 0: no number there (the value is 0)
  bool overflow = false;  // beyond the largest finite value: the value is infinite
};

Read Double(std::string_view text, double& value);
Read Float(std::string_view text, float& value);

}  // namespace FloatReader
