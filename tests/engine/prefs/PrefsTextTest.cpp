#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/PrefsText.h"

namespace {

// Texts that collide with the separators and escapes of the file form.
const std::vector<std::string> kAwkwardTexts = {"",
                                                ";",
                                                ":",
                                                " ; ",
                                                " : ",
                                                "\\",
                                                "\\\\",
                                                "a\\",
                                                "\\;",
                                                "\\:",
                                                "a;b:c",
                                                "trailing  ",
                                                "  lead",
                                                " ",
                                                "line\nbreak",
                                                "ends\n",
                                                "cr\r\n",
                                                "Fryslân",
                                                "tab\t",
                                                "{\"Items\":[{\"name\":\"Sneek : centrum ; oost\"}]}",
                                                " ; x : y : String ; "};

}  // namespace

TEST(PrefsText, WritesTheDocumentedForm) {
  PrefsTable table;
  table["a:b"] = std::string("x;y\\");
  table["n"] = int32_t{5};
  table["on"] = true;
  EXPECT_EQ(PrefsText::Encode(table), "a\\:b : x\\;y\\\\ : String ; n : 5 : Int32 ; on : True : Boolean");
  EXPECT_EQ(PrefsText::Encode({}), "");
}

TEST(PrefsText, AwkwardKeysAndValuesSurviveARoundTrip) {
  PrefsTable table;
  int i = 0;
  for (const auto& text : kAwkwardTexts) {
    table["value" + std::to_string(i++)] = text;
    table[text] = int32_t{i};
  }
  const auto decoded = PrefsText::Decode(PrefsText::Encode(table));
  EXPECT_TRUE(decoded.problems.empty()) << decoded.problems.front();
  EXPECT_EQ(decoded.table, table);
}

TEST(PrefsText, EveryTypeTagRoundTrips) {
  struct Case {
    PrefsValue value;
    const char* text;
  } cases[] = {
      {std::string("tekst"), "k : tekst : String"},
      {int32_t{-2147483647 - 1}, "k : -2147483648 : Int32"},
      {int64_t{1} << 40, "k : 1099511627776 : Int64"},
      {std::numeric_limits<int64_t>::min(), "k : -9223372036854775808 : Int64"},
      {0.1f, "k : 0.1 : Single"},
      {-2.5f, "k : -2.5 : Single"},
      {3.0f, "k : 3 : Single"},
      {16777217.0f, "k : 16777216 : Single"},
      {1.17549435e-38f, "k : 1.1754944e-38 : Single"},
      {9.31237939e-39f, "k : 9.31238e-39 : Single"},
      {std::numeric_limits<float>::denorm_min(), "k : 1.4013e-45 : Single"},
      {std::numeric_limits<float>::infinity(), "k : Infinity : Single"},
      {true, "k : True : Boolean"},
      {false, "k : False : Boolean"},
  };
  for (const auto& c : cases) {
    const PrefsTable table{{"k", c.value}};
    EXPECT_EQ(PrefsText::Encode(table), c.text);
    const auto decoded = PrefsText::Decode(c.text);
    EXPECT_TRUE(decoded.problems.empty()) << c.text;
    EXPECT_EQ(decoded.table, table) << c.text;
  }
  const auto nan = PrefsText::Decode("k : NaN : Single").table.at("k");
  EXPECT_TRUE(std::isnan(std::get<float>(nan)));
}

TEST(PrefsText, LoadStripsATrailingLineFeedThenCarriageReturn) {
  for (const char* text : {"a : 1 : Int32\n", "a : 1 : Int32\r\n", "a : 1 : Int32\r", "a : 1 : Int32"}) {
    const auto decoded = PrefsText::Decode(text);
    EXPECT_TRUE(decoded.problems.empty()) << text;
    EXPECT_EQ(decoded.table, (PrefsTable{{"a", int32_t{1}}})) << text;
  }
  EXPECT_TRUE(PrefsText::Decode("\r\n").table.empty());
  EXPECT_TRUE(PrefsText::Decode("\r\n").problems.empty());
}

TEST(PrefsText, UnreadableEntriesAreReportedAndTheRestIsRead) {
  struct Case {
    const char* entry;
    const char* problem;
  } cases[] = {
      {"k : v : Strange", "Unsupported type: Strange"},
      {"k : v : string", "Unsupported type: string"},
      {"k : 1.5 : Int32", "Unreadable Int32 value: 1.5"},
      {"k : 99999999999 : Int32", "Unreadable Int32 value: 99999999999"},
      {"k :  : Int64", "Unreadable Int64 value: "},
      {"k : 1,5 : Single", "Unreadable Single value: 1,5"},
      {"k :  : Single", "Unreadable Single value: "},
      {"k : 1.5x : Single", "Unreadable Single value: 1.5x"},
      {"k : 1e99 : Single", "Unreadable Single value: 1e99"},
      {"k : ja : Boolean", "Unreadable Boolean value: ja"},
      {"k : v", "Unreadable entry: k : v"},
      {"torn", "Unreadable entry: torn"},
      {"k : v : String : extra", "Unreadable entry: k : v : String : extra"},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("first : 1 : Int32 ; ") + c.entry + " ; last : x : String";
    const auto decoded = PrefsText::Decode(text);
    EXPECT_EQ(decoded.problems, std::vector<std::string>{c.problem}) << c.entry;
    EXPECT_EQ(decoded.table, (PrefsTable{{"first", int32_t{1}}, {"last", std::string("x")}})) << c.entry;
  }
}

TEST(PrefsText, ATruncatedTextKeepsEveryWholeEntry) {
  PrefsTable table;
  for (int i = 0; i < 20; ++i) table["key" + std::to_string(i)] = std::string(40, static_cast<char>('a' + i));
  const std::string text = PrefsText::Encode(table);
  for (size_t cut = 1; cut <= text.size(); cut += 5) {
    const std::string torn = text.substr(0, cut);
    size_t whole = 0;
    for (size_t at = torn.find(" ; "); at != std::string::npos; at = torn.find(" ; ", at + 3)) ++whole;
    const bool endsWhole = torn.size() >= 6 && torn.compare(torn.size() - 6, 6, "String") == 0;
    const auto decoded = PrefsText::Decode(torn);
    EXPECT_EQ(decoded.table.size(), whole + (endsWhole ? 1 : 0)) << torn;
    EXPECT_EQ(decoded.problems.size(), endsWhole ? 0u : 1u) << torn;
    for (const auto& [key, value] : decoded.table) EXPECT_EQ(value, table.at(key)) << key;
  }
}

TEST(PrefsText, AByteOrderMarkAtTheStartIsLeftOut) {
  const auto decoded = PrefsText::Decode(
      "\xEF\xBB\xBF"
      "3,1StarsEarnedHighest : 3 : Int32 ; b : \xEF\xBB\xBF : String");
  EXPECT_TRUE(decoded.byteOrderMark);
  EXPECT_TRUE(decoded.Whole());
  EXPECT_EQ(decoded.table,
            (PrefsTable{{"3,1StarsEarnedHighest", int32_t{3}}, {"b", std::string("\xEF\xBB\xBF")}}));
  EXPECT_FALSE(PrefsText::Decode("a : 1 : Int32").byteOrderMark);
  // A key that starts with the mark keeps it through a write and a read.
  const PrefsTable marked{{"\xEF\xBB\xBFkey", int32_t{1}}};
  EXPECT_EQ(PrefsText::Decode(PrefsText::Encode(marked)).table, marked);
}

TEST(PrefsText, ARepeatedKeyKeepsItsLastValueAndIsNamedOnce) {
  const auto decoded =
      PrefsText::Decode("a : 1 : Int32 ; b : x : String ; a : 2 : Int32 ; a : 3 : Int32 ; b : y : String");
  EXPECT_EQ(decoded.table, (PrefsTable{{"a", int32_t{3}}, {"b", std::string("y")}}));
  EXPECT_EQ(decoded.duplicates, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(decoded.problems.empty());
  EXPECT_FALSE(decoded.Whole()) << "the earlier values are not in the table";
}

TEST(PrefsText, EntriesOnePerLineAreReadAsEntries) {
  const PrefsTable both{{"a", int32_t{1}}, {"b", std::string("x")}};
  struct Case {
    const char* text;
    PrefsTable table;
    size_t problems;
  } cases[] = {
      {"a : 1 : Int32\nb : x : String\n", both, 0},
      {"a : 1 : Int32\r\nb : x : String\r\n", both, 0},
      {"\na : 1 : Int32\n\n\r\nb : x : String", both, 0},
      {"a : 1 : Int32\nb : x : String ; c : True : Boolean",
       {{"a", int32_t{1}}, {"b", std::string("x")}, {"c", true}},
       0},
      {"a : 1 : Int32\ntorn\nb : x : String", both, 1},
      {"a : one : Int32\nb : x : String", {{"b", std::string("x")}}, 1},
      {"torn\nalso torn", {}, 1},
  };
  for (const auto& c : cases) {
    const auto decoded = PrefsText::Decode(c.text);
    EXPECT_EQ(decoded.table, c.table) << c.text;
    EXPECT_EQ(decoded.problems.size(), c.problems) << c.text;
  }
  // A value with a line break of a written file is still one value.
  const auto written = PrefsText::Decode("a : line\nbreak : String ; b : x : String");
  EXPECT_EQ(written.table, (PrefsTable{{"a", std::string("line\nbreak")}, {"b", std::string("x")}}));
  EXPECT_FALSE(written.linePerEntry);
}

TEST(PrefsText, ProblemsQuoteAShortEscapedExcerpt) {
  const std::string huge(1 << 20, '7');
  const std::string binary = std::string("\x1b[2J\x00\xff\xfe", 7) + "bell\a";
  for (const std::string& text : {"k : " + huge + " : Int32", "k : v : " + huge, "k : " + binary + " : Int32",
                                  "k : v : " + binary, binary + huge}) {
    const auto decoded = PrefsText::Decode(text);
    ASSERT_EQ(decoded.problems.size(), 1u);
    const std::string& line = decoded.problems[0];
    EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
  }
  EXPECT_EQ(PrefsText::Decode("k : " + binary + " : Int32").problems[0],
            "Unreadable Int32 value: \\x1b[2J\\x00\\xff\\xfebell\\x07");
}
