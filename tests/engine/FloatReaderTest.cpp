#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/FloatReader.h"

// The C library of the desktop reads every number exactly rounded: the reader must read each
// text as it does, to the bit, with as many characters and the same overflow.
namespace {

template <class T>
void ExpectAsLibrary(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  T expected;
  if constexpr (sizeof(T) == 8) {
    expected = std::strtod(text.c_str(), &end);
  } else {
    expected = std::strtof(text.c_str(), &end);
  }
  const bool overflow = errno == ERANGE && std::isinf(expected);
  T value = 1;
  FloatReader::Read read;
  if constexpr (sizeof(T) == 8) {
    read = FloatReader::Double(text, value);
  } else {
    read = FloatReader::Float(text, value);
  }
  const char* kind = sizeof(T) == 8 ? "double " : "float ";
  ASSERT_EQ(read.length, static_cast<size_t>(end - text.c_str())) << kind << text;
  ASSERT_EQ(read.overflow, overflow) << kind << text;
  if (std::isnan(expected)) {
    ASSERT_TRUE(std::isnan(value)) << kind << text;
  } else {
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
        << kind << text << ": " << static_cast<double>(value) << " for " << static_cast<double>(expected);
  }
}

void ExpectBoth(const std::string& text) {
  ExpectAsLibrary<double>(text);
  ExpectAsLibrary<float>(text);
}

}  // namespace

TEST(FloatReader, ReadsWhatTheLibraryReads) {
  const char* cases[] = {
      // plain, signed, exponents, partial reads
      "0",
      "-0",
      "+0",
      "1",
      "-1",
      "0.1",
      "-0.1",
      "52.0833",
      "3.14159265358979323846",
      "1e10",
      "1E-10",
      "-2.5e+3",
      "5.",
      ".5",
      "-.5e-3x",
      "1e",
      "1e+",
      "1e-x",
      "007.50",
      "0.000001",
      "100",
      "1.5 ",
      "  \t\n+1.5",
      "1,5",
      "1.2.3",
      "--1",
      "+-1",
      "",
      " ",
      ".",
      "-",
      "e5",
      "x1",
      "1x",
      "12abc",
      "0.1f",
      // the ends of the ranges and the halfway points there
      "1e308",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "1e309",
      "-1e400",
      "1e-400",
      "4.9e-324",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "2.2250738585072011e-308",
      "2.2250738585072014e-308",
      "3.4028235e38",
      "3.4028236e38",
      "3.40282357e38",
      "1.4e-45",
      "7e-46",
      "7.1e-46",
      "1.17549435e-38",
      "1e-50",
      "123456789012345678901234567890",
      "0.000000000000000000000000000000000000000000001",
      "9007199254740993",
      "9007199254740992.5",
      "16777217",
      "16777216.5",
      "33554431",
      "1e22",
      "1e23",
      "8.589973e9",
      "1e99999999999",
      "1e-99999999999",
      // words
      "inf",
      "-inf",
      "INF",
      "infinity",
      "-Infinity",
      "infinit",
      "infx",
      "in",
      "nan",
      "-nan",
      "NaN",
      "nan(",
      "nan()",
      "nan(abc_1)",
      "nan(a b)",
      "nanx",
      "na",
      // hexadecimal
      "0x1p3",
      "0x1.8p1",
      "-0X1P-2",
      "0x",
      "0x.",
      "0x.p1",
      "0xg",
      "0x1p",
      "0x1p+",
      "0x.8",
      "0xAbC.dEf",
      "0x1.fffffffffffff8p1023",
      "0x1.fffffffffffff7p1023",
      "0x1p-1074",
      "0x1p-1075",
      "0x1.0000000000001p-1075",
      "0x1.ffffffp127",
      "0x1p-149",
      "0x1p-150",
      "0x123456789abcdef0123p0",
      "0x1.000000000000080000001p0",
      "0x1.0000000000000800000000p0",
      "0x1.0000000000001800000000p0",
  };
  for (const char* text : cases) ExpectBoth(text);
}

TEST(FloatReader, LongDigitsAndHalfwayPointsRoundAsTheLibrary) {
  // Far past what fits: 900 digits, a halfway point decided by the last one.
  std::string digits = "1" + std::string(898, '0') + "1";
  ExpectBoth(digits);
  ExpectBoth("0." + digits);
  ExpectBoth(digits + "e-1200");
  ExpectBoth("9007199254740993" + std::string(900, '0') + "1e-900");
  ExpectBoth("9007199254740993" + std::string(900, '0') + "e-900");
  ExpectBoth("0." + std::string(400, '0') + "247032822920623272");

  // The exact decimals of points halfway between neighbouring doubles and floats, as they
  // stand, cut short and with one more digit: rounding to even, down and up.
  std::mt19937_64 random(27);
  for (int i = 0; i < 400; ++i) {
    uint64_t bits = random() & 0x7FEFFFFFFFFFFFFFull;
    double low;
    std::memcpy(&low, &bits, sizeof low);
    const long double mid = (static_cast<long double>(low) + std::nextafter(low, INFINITY)) / 2;
    char text[1200];
    std::snprintf(text, sizeof text, "%.780Le", mid);
    std::string exact = text;
    const size_t e = exact.find('e');
    std::string mantissa = exact.substr(0, e);
    while (mantissa.back() == '0') mantissa.pop_back();
    const std::string exponent = exact.substr(e);
    ExpectAsLibrary<double>(mantissa + exponent);
    ExpectAsLibrary<double>(mantissa.substr(0, mantissa.size() - 1) + exponent);
    ExpectAsLibrary<double>(mantissa + "1" + exponent);

    const auto fbits = static_cast<uint32_t>(random() & 0x7F7FFFFFu);
    float lowf;
    std::memcpy(&lowf, &fbits, sizeof lowf);
    const double midf = (static_cast<double>(lowf) + static_cast<double>(std::nextafter(lowf, INFINITY))) / 2;
    std::snprintf(text, sizeof text, "%.200e", midf);
    exact = text;
    mantissa = exact.substr(0, exact.find('e'));
    while (mantissa.back() == '0') mantissa.pop_back();
    const std::string exponentf = exact.substr(exact.find('e'));
    ExpectAsLibrary<float>(mantissa + exponentf);
    ExpectAsLibrary<float>(mantissa.substr(0, mantissa.size() - 1) + exponentf);
    ExpectAsLibrary<float>(mantissa + "1" + exponentf);
  }
}

TEST(FloatReader, RandomValuesAndTextsReadAsTheLibraryReadsThem) {
  std::mt19937_64 random(2027);
  char text[64];
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    const char* formats[] = {"%.17g", "%.15g", "%.9g", "%.6g", "%a"};
    for (const char* format : formats) {
      std::snprintf(text, sizeof text, format, d);
      ExpectBoth(text);
    }
    float f;
    const auto fbits = static_cast<uint32_t>(bits >> 32);
    std::memcpy(&f, &fbits, sizeof f);
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
    ExpectBoth(text);
    // Any digits with any point and exponent.
    std::string made = (random() & 1) ? "-" : "";
    const int count = 1 + static_cast<int>(random() % 30);
    const int point = static_cast<int>(random() % static_cast<uint64_t>(count + 1));
    for (int k = 0; k < count; ++k) {
      if (k == point) made += '.';
      made += static_cast<char>('0' + random() % 10);
    }
    made += 'e';
    made += std::to_string(static_cast<int>(random() % 700) - 360);
    ExpectBoth(made);
  }
}
