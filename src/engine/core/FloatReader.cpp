#include "engine/core/FloatReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace FloatReader {
namespace {

struct Format {
  int mantissaBits;
  int exponentBits;
  int bias;
};
constexpr Format kDouble{52, 11, -1023};
constexpr Format kFloat{23, 8, -127};
constexpr int kMaxShift = 60;  // a digit shifted by it and a carry still fit in 64 bits

// The decimal digits of a number, 0.d[0]d[1]... times 10 to the power `point`, exact as long as
// they fit (800 digits are enough for any double's halfway point); `truncated` when digits
// other than 0 were dropped past the end. It is scaled by powers of two until its bits can be
// read off, which rounds right in every case; slow, but read once for each stored value.
struct Decimal {
  static constexpr int kCapacity = 800;
  unsigned char digit[kCapacity];
  int count = 0;
  int point = 0;
  bool truncated = false;

  void Trim() {
    while (count > 0 && digit[count - 1] == 0) --count;
    if (count == 0) point = 0;
  }

  // Halves `shift` times (shift <= kMaxShift).
  void ShiftRight(unsigned shift) {
    int read = 0;
    int write = 0;
    uint64_t n = 0;
    for (; (n >> shift) == 0; ++read) {
      if (read >= count) {
        if (n == 0) {
          count = 0;
          return;
        }
        while ((n >> shift) == 0) {
          n *= 10;
          ++read;
        }
        break;
      }
      n = n * 10 + digit[read];
    }
    point -= read - 1;
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    for (; read < count; ++read) {
      digit[write++] = static_cast<unsigned char>(n >> shift);
      n = (n & mask) * 10 + digit[read];
    }
    while (n > 0) {
      const auto next = static_cast<unsigned char>(n >> shift);
      if (write < kCapacity) {
        digit[write++] = next;
      } else if (next > 0) {
        truncated = true;
      }
      n = (n & mask) * 10;
    }
    count = write;
    Trim();
  }

  // Doubles `shift` times (shift <= kMaxShift).
  void ShiftLeft(unsigned shift) {
    unsigned char reversed[kCapacity + 20];
    int made = 0;
    uint64_t carry = 0;
    for (int read = count - 1; read >= 0; --read) {
      const uint64_t n = (uint64_t{digit[read]} << shift) + carry;
      reversed[made++] = static_cast<unsigned char>(n % 10);
      carry = n / 10;
    }
    for (; carry > 0; carry /= 10) reversed[made++] = static_cast<unsigned char>(carry % 10);
    point += made - count;
    count = 0;
    for (int i = made - 1; i >= 0; --i) {
      if (count < kCapacity) {
        digit[count++] = reversed[i];
      } else if (reversed[i] != 0) {
        truncated = true;
      }
    }
    Trim();
  }

  void Shift(int by) {
    for (; by > kMaxShift; by -= kMaxShift) ShiftLeft(kMaxShift);
    for (; by < -kMaxShift; by += kMaxShift) ShiftRight(kMaxShift);
    if (by > 0) ShiftLeft(static_cast<unsigned>(by));
    if (by < 0) ShiftRight(static_cast<unsigned>(-by));
  }

  // The digits before the point, rounded half to even by the rest.
  uint64_t Rounded() const {
    if (point > 20) return std::numeric_limits<uint64_t>::max();
    uint64_t n = 0;
    int i = 0;
    for (; i < point && i < count; ++i) n = n * 10 + digit[i];
    for (; i < point; ++i) n *= 10;
    if (point >= 0 && point < count) {
      const bool half = digit[point] == 5 && point + 1 == count;
      if (half ? truncated || (point > 0 && digit[point - 1] % 2 == 1) : digit[point] >= 5) ++n;
    }
    return n;
  }
};

// The bits of the nearest value of the format, without its sign.
uint64_t Bits(Decimal& d, const Format& f, bool& overflow) {
  const int top = (1 << f.exponentBits) - 1;
  const auto infinite = [&] {
    overflow = true;
    return uint64_t(top) << f.mantissaBits;
  };
  if (d.count == 0 || d.point < -330) return 0;
  if (d.point > 310) return infinite();
  // Into [0.5, 1) by powers of two, the largest that keep the digits' leading one or two.
  static constexpr int kPowers[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
  const auto power = [](int point) { return point < 9 ? kPowers[point] : 27; };
  int exponent = 0;
  while (d.point > 0) {
    const int n = power(d.point);
    d.Shift(-n);
    exponent += n;
  }
  while (d.point < 0 || (d.point == 0 && d.digit[0] < 5)) {
    const int n = power(-d.point);
    d.Shift(n);
    exponent -= n;
  }
  --exponent;                   // [0.5, 1) is 1.x times 2 to the power one less
  if (exponent < f.bias + 1) {  // below the normal numbers: fewer bits
    const int n = f.bias + 1 - exponent;
    d.Shift(-n);
    exponent += n;
  }
  if (exponent - f.bias >= top) return infinite();
  d.Shift(1 + f.mantissaBits);
  uint64_t mantissa = d.Rounded();
  if (mantissa == uint64_t{2} << f.mantissaBits) {  // rounded up to the next power of two
    mantissa >>= 1;
    if (++exponent - f.bias >= top) return infinite();
  }
  if ((mantissa & (uint64_t{1} << f.mantissaBits)) == 0) exponent = f.bias;  // a subnormal
  return (mantissa & ((uint64_t{1} << f.mantissaBits) - 1)) | (uint64_t(exponent - f.bias) << f.mantissaBits);
}

// The bits of mantissa * 2^exponent (and a part below it when `sticky`), as above.
uint64_t BinaryBits(uint64_t mantissa, int exponent, bool sticky, const Format& f, bool& overflow) {
  if (mantissa == 0) return 0;
  int lead = 0;
  while ((mantissa >> 63) == 0) {
    mantissa <<= 1;
    ++lead;
  }
  int power = exponent - lead + 63;  // the value is 1.x times 2^power
  const int lowest = f.bias + 1;
  const int keep = f.mantissaBits + 1 - (power < lowest ? lowest - power : 0);
  if (keep < 0) return 0;
  const int drop = 64 - keep;
  uint64_t kept = drop >= 64 ? 0 : mantissa >> drop;
  const uint64_t rest = drop >= 64 ? mantissa : mantissa & ((uint64_t{1} << drop) - 1);
  const uint64_t half = uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (sticky || (kept & 1)))) ++kept;
  if (power < lowest) return kept;  // a subnormal; rounded up to the smallest normal, it is that
  if (kept == uint64_t{2} << f.mantissaBits) {
    kept >>= 1;
    ++power;
  }
  if (power - f.bias >= (1 << f.exponentBits) - 1) {
    overflow = true;
    return uint64_t((1 << f.exponentBits) - 1) << f.mantissaBits;
  }
  return (kept & ((uint64_t{1} << f.mantissaBits) - 1)) | (uint64_t(power - f.bias) << f.mantissaBits);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  const char lower = static_cast<char>(c | 32);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// An exponent's digits at `at` after its letter and sign, added to `to` (held within bounds
// far past any value's); `at` moves past them only when there is one.
void ReadExponent(std::string_view text, size_t& at, int& to) {
  size_t i = at + 1;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return;
  int value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i)
    value = value < 100000 ? value * 10 + (text[i] - '0') : value;
  to += negative ? -value : value;
  at = i;
}

// A value of the format read from the text, as its bits with the sign; what was read.
template <class T>
Read ReadNumber(std::string_view text, T& value, const Format& f) {
  using Bits_t = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
  Read read;
  value = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const auto finish = [&](uint64_t bits, size_t end) {
    if (negative) bits |= uint64_t{1} << (f.mantissaBits + f.exponentBits);
    const auto narrow = static_cast<Bits_t>(bits);
    std::memcpy(&value, &narrow, sizeof value);
    read.length = end;
    return read;
  };
  const auto lowerAt = [&](size_t k) { return k < n ? static_cast<char>(text[k] | 32) : '\0'; };

  size_t word = 0;
  while (word < 8 && lowerAt(i + word) == "infinity"[word]) ++word;
  if (word >= 3) {
    read.length = i + (word == 8 ? 8 : 3);
    value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return read;
  }
  word = 0;
  while (word < 3 && lowerAt(i + word) == "nan"[word]) ++word;
  if (word == 3) {
    size_t end = i + 3;
    if (end < n && text[end] == '(') {
      size_t close = end + 1;
      while (close < n &&
             (IsDigit(text[close]) || (lowerAt(close) >= 'a' && lowerAt(close) <= 'z') || text[close] == '_'))
        ++close;
      if (close < n && text[close] == ')') end = close + 1;
    }
    value = std::numeric_limits<T>::quiet_NaN();  // as the C library's: no sign
    read.length = end;
    return read;
  }

  if (i + 1 < n && text[i] == '0' && lowerAt(i + 1) == 'x') {
    size_t at = i + 2;
    uint64_t mantissa = 0;
    int exponent = 0;
    bool any = false, dot = false, sticky = false;
    for (; at < n; ++at) {
      if (text[at] == '.' && !dot) {
        dot = true;
        continue;
      }
      const int h = HexDigit(text[at]);
      if (h < 0) break;
      any = true;
      if ((mantissa >> 60) == 0) {
        mantissa = mantissa * 16 + static_cast<unsigned>(h);
        if (dot) exponent -= 4;
      } else {
        sticky = sticky || h != 0;
        if (!dot) exponent += 4;
      }
    }
    if (!any) return finish(0, i + 1);  // the "0" before the x
    if (at < n && lowerAt(at) == 'p') ReadExponent(text, at, exponent);
    return finish(BinaryBits(mantissa, exponent, sticky, f, read.overflow), at);
  }

  Decimal d;
  bool any = false, dot = false;
  size_t at = i;
  for (; at < n; ++at) {
    const char c = text[at];
    if (c == '.' && !dot) {
      dot = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any = true;
    if (c == '0' && d.count == 0) {
      if (dot) --d.point;
      continue;
    }
    if (!dot) ++d.point;
    if (d.count < Decimal::kCapacity) {
      d.digit[d.count++] = static_cast<unsigned char>(c - '0');
    } else if (c != '0') {
      d.truncated = true;
    }
  }
  if (!any) return read;
  if (at < n && lowerAt(at) == 'e') ReadExponent(text, at, d.point);
  d.Trim();
  // Few digits and a small power of ten: one exact operation of the format rounds right.
  constexpr int kExactDigits = sizeof(T) == 8 ? 15 : 7;
  constexpr int kExactPower = sizeof(T) == 8 ? 22 : 10;
  const int power = d.point - d.count;
  if (!d.truncated && d.count <= kExactDigits && power >= -kExactPower && power <= kExactPower) {
    int64_t whole = 0;
    for (int k = 0; k < d.count; ++k) whole = whole * 10 + d.digit[k];
    T scale = 1;
    for (int k = power < 0 ? -power : power; k > 0; --k) scale *= 10;
    const T magnitude = power < 0 ? static_cast<T>(whole) / scale : static_cast<T>(whole) * scale;
    value = negative ? -magnitude : magnitude;
    read.length = at;
    return read;
  }
  return finish(Bits(d, f, read.overflow), at);
}

}  // namespace

Read Double(std::string_view text, double& value) { return ReadNumber(text, value, kDouble); }

Read Float(std::string_view text, float& value) { return ReadNumber(text, value, kFloat); }

}  // namespace FloatReader
