#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/DateText.h"
#include "engine/core/Md5.h"

namespace {

struct DigestCase {
  std::string input;
  const char* hex;
};

TEST(Md5, MatchesReferenceDigests) {
  const DigestCase cases[] = {
      // RFC 1321, appendix A.5
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      // Padding edges: the length still fits the block, just does not, a whole block, many blocks.
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
      // UTF-8 bytes, not characters.
      {"caf\xc3\xa9", "07117fe4a1ebd544965dc19573183da2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5::HexDigest(c.input), c.hex) << "length " << c.input.size();
}

struct ShortDateCase {
  DateTime at;
  const char* text;
};

TEST(DateText, ShortDutchDateHasDayNameDayWithoutZeroAndMonth) {
  const ShortDateCase cases[] = {
      {{2025, 12, 23, 10, 0, 0}, "di 23 dec"}, {{2024, 3, 3, 0, 0, 0}, "zo 3 mrt"},
      {{2024, 1, 1, 23, 59, 59}, "ma 1 jan"},  {{2024, 2, 7, 0, 0, 0}, "wo 7 feb"},
      {{2024, 4, 4, 0, 0, 0}, "do 4 apr"},     {{2024, 5, 10, 0, 0, 0}, "vr 10 mei"},
      {{2024, 6, 8, 0, 0, 0}, "za 8 jun"},     {{2024, 7, 1, 0, 0, 0}, "ma 1 jul"},
      {{2024, 8, 1, 0, 0, 0}, "do 1 aug"},     {{2024, 9, 1, 0, 0, 0}, "zo 1 sep"},
      {{2024, 10, 1, 0, 0, 0}, "di 1 okt"},    {{2024, 11, 15, 0, 0, 0}, "vr 15 nov"},
      {{2000, 2, 29, 0, 0, 0}, "di 29 feb"},   {{1, 1, 1, 0, 0, 0}, "ma 1 jan"},
      {{9999, 12, 31, 0, 0, 0}, "vr 31 dec"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText::ToShortDutch(c.at), c.text);
}

TEST(DateText, StampIsZeroPaddedAndParsesBack) {
  const DateTime at{2024, 3, 7, 9, 5, 1};
  EXPECT_EQ(DateText::ToStamp(at), "20240307T09:05:01Z");
  DateTime back;
  ASSERT_TRUE(DateText::TryParseStamp("20240307T09:05:01Z", back));
  EXPECT_EQ(back, at);
  ASSERT_TRUE(DateText::TryParseStamp("00010101T00:00:00Z", back));
  EXPECT_EQ(back, (DateTime{1, 1, 1, 0, 0, 0}));
  ASSERT_TRUE(DateText::TryParseStamp("20000229T23:59:59Z", back));
  EXPECT_EQ(back, (DateTime{2000, 2, 29, 23, 59, 59}));
}

TEST(DateText, ParseRejectsAnythingButTheExactForm) {
  const char* bad[] = {
      "",
      "-",
      "20240307T09:05:01",     // no Z
      "20240307T09:05:01Z ",   // trailing blank
      " 20240307T09:05:01Z",   // leading blank
      "20240307t09:05:01Z",    // lower-case t
      "20240307T09:05:01z",    // lower-case z
      "2024-03-07T09:05:01Z",  // other pattern
      "20240307T9:05:01Z",     // hour without zero
      "20240307T09.05.01Z",
      "2024030XT09:05:01Z",
      "+0240307T09:05:01Z",
      "00000101T00:00:00Z",  // year 0
      "20241307T09:05:01Z",  // month 13
      "20240007T09:05:01Z",  // month 0
      "20240400T09:05:01Z",  // day 0
      "20240431T09:05:01Z",  // April 31
      "20230229T09:05:01Z",  // not a leap year
      "19000229T09:05:01Z",  // century, not a leap year
      "20240307T24:00:00Z",
      "20240307T09:60:00Z",
      "20240307T09:05:60Z",
  };
  for (const char* text : bad) {
    DateTime out{1999, 9, 9, 9, 9, 9};
    EXPECT_FALSE(DateText::TryParseStamp(text, out)) << text;
    EXPECT_EQ(out, (DateTime{1999, 9, 9, 9, 9, 9})) << "untouched on failure: " << text;
  }
}

TEST(Clock, FixedNowHoldsUntilCleared) {
  const DateTime fixed{2025, 12, 23, 14, 30, 0};
  Clock::SetFixedNow(fixed);
  EXPECT_EQ(Clock::Now(), fixed);
  Clock::ClearFixedNow();
  const DateTime now = Clock::Now();
  EXPECT_TRUE(now.IsValid());
  EXPECT_GE(now.year, 2024);
}

}  // namespace
