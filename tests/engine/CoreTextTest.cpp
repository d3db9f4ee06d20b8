#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

TEST(Text, FormatFillsPlaceholdersAndKeepsUnknownOnes) {
  EXPECT_EQ(Text::Format("{0} goed in {1} pogingen", 9, 12), "9 goed in 12 pogingen");
  EXPECT_EQ(Text::Format("Nee, dat is {0}.", "het IJsselmeer"), "Nee, dat is het IJsselmeer.");
  EXPECT_EQ(Text::Format("{0}/{1} {2}", 1), "1/{1} {2}");
  EXPECT_EQ(Text::Format("{{0}} {0}", "x"), "{0} x");
}

TEST(Text, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
  struct Case {
    double in, out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {45.5, 46}, {44.5, 44}, {28.33, 28}, {0.49, 0}};
  for (const auto& c : cases) EXPECT_EQ(Text::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Text, FloatTextDropsDecimalsOfWholeNumbers) {
  EXPECT_EQ(Text::FromFloat(3.0f), "3");
  EXPECT_EQ(Text::FromFloat(2.5f), "2.5");
  EXPECT_EQ(Text::FromFloat(0.1f), "0.1");
  EXPECT_EQ(Text::FromFloat(-0.0f), "0");
}

TEST(Text, CaseAndSplit) {
  EXPECT_TRUE(Text::EqualsIgnoreCase("AmStErDaM", "amsterdam"));
  EXPECT_FALSE(Text::EqualsIgnoreCase("Amsterdam-Rijnkanaal", "AMSTERDAMRIJNKANAAL"));
  EXPECT_EQ(Text::Split("3,1", ','), (std::vector<std::string>{"3", "1"}));
  EXPECT_EQ(Text::Split("", ','), (std::vector<std::string>{""}));
  int32_t v = 0;
  EXPECT_TRUE(Text::TryParseInt("-12", v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(Text::TryParseInt("12a", v));
  EXPECT_FALSE(Text::TryParseInt("99999999999", v));
}

TEST(Text, CaseOfAccentedLettersAndTheDutchIJ) {
  struct Case {
    const char *lower, *upper;
  } cases[] = {{"fryslân", "FRYSLÂN"},
               {"curaçao", "CURAÇAO"},
               {"ĳsselmeer", "ĲSSELMEER"},
               {"zuidbroek-noordbroek ëé ö", "ZUIDBROEK-NOORDBROEK ËÉ Ö"},
               {"ÿ", "Ÿ"},
               {"łódź", "ŁÓDŹ"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text::ToUpper(c.lower), c.upper);
    EXPECT_EQ(Text::ToLower(c.upper), c.lower);
    EXPECT_TRUE(Text::EqualsIgnoreCase(c.lower, c.upper)) << c.lower;
  }
  // Letters without a same-length partner, signs and broken bytes stay as they are.
  for (const char* same : {"ß", "×÷", "ı", "'s-Hertogenbosch", "\xC3"}) {
    EXPECT_EQ(Text::ToLower(Text::ToUpper(same)), Text::ToLower(same)) << same;
  }
  EXPECT_EQ(Text::ToUpper("'s-hertogenbosch"), "'S-HERTOGENBOSCH");
  EXPECT_FALSE(Text::EqualsIgnoreCase("Fryslân", "Fryslan "));
  EXPECT_FALSE(Text::EqualsIgnoreCase("é", "è"));
  EXPECT_EQ(Text::CharacterCount("Ee"), 2u);
  EXPECT_EQ(Text::CharacterCount("Ö"), 1u);
  EXPECT_EQ(Text::CharacterCount("Fryslân"), 7u);
}

// A name from a hand-edited document may hold anything: what reaches the log is one line of
// printable text, with the characters that would steer a terminal written as escapes.
TEST(Text, LogLinesNeverCarryControlCharactersRaw) {
  std::string seen;
  Log::SetSink([&seen](LogLevel, std::string_view line) { seen = std::string(line); });
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Dokkum", "Dokkum"},
      {"Fryslân 's-Hertogenbosch \\ tab", "Fryslân 's-Hertogenbosch \\ tab"},
      {"\x1b[2J\x1b]0;title\x07name", "\\x1b[2J\\x1b]0;title\\x07name"},
      {"two\nlines\r", "two\\nlines\\r"},
      {"c1 \xc2\x9b control", "c1 \\xc2\\x9b control"},  // U+009B, a terminal's CSI
      {"broken \xff byte", "broken \\xff byte"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
  };
  for (const Case& c : cases) {
    Log::Warning("place " + c.in);
    EXPECT_EQ(seen, "place " + c.out);
  }
  Log::SetSink({});
}

TEST(Text, FoldAccentsKeepsCaseAndLeavesOtherTextAlone) {
  struct Case {
    const char *text, *plain;
  } cases[] = {{"Fryslân", "Fryslan"},
               {"CURAÇAO", "CURACAO"},
               {"ĳsselmeer", "ijsselmeer"},
               {"Ĳssel", "IJssel"},
               {"Straße", "Strasse"},
               {"Œuvre ÿ Ÿ", "OEuvre y Y"},
               {"Łódź", "Lodz"},
               {"Skiermûntseach", "Skiermuntseach"},
               {"2 × 3 ÷ ½ €", "2 × 3 ÷ ½ €"},
               {"broken \xC3", "broken \xC3"},
               {"\xC3", "\xC3"}};
  for (const auto& c : cases) EXPECT_EQ(Text::FoldAccents(c.text), c.plain) << c.text;
}

TEST(Random, IsDeterministicForASeedAndStaysInRange) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 7));
  Random::InitState(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 7), first[i]);
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    int r = Random::Range(0, 7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    ++seen[r];
  }
  for (int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(Random, EntropySeedsDifferEachTimeAndRepeatWhenGivenBack) {
  const uint32_t first = Random::InitStateFromEntropy();
  const int drawn = Random::Range(0, 1 << 30);
  const uint32_t second = Random::InitStateFromEntropy();
  EXPECT_NE(first, second);
  Random::InitState(first);
  EXPECT_EQ(Random::Range(0, 1 << 30), drawn);
}

TEST(Log, TheDefaultSinkWritesInformationLinesOnlyWhenVerbose) {
  Log::SetSink(nullptr);
  ::testing::internal::CaptureStderr();
  Log::Info("quiet info");
  Log::Warning("a warning");
  Log::Error("an error");
  Log::SetVerbose(true);
  Log::Info("verbose info");
  Log::SetVerbose(false);
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "[warning] a warning\n[error] an error\n[info] verbose info\n");
  EXPECT_FALSE(Log::Verbose());
}
