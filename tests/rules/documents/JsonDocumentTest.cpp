#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/documents/JsonDocument.h"
#include "rules/edit/QuestionMark.h"
#include "support/LogCapture.h"

namespace {

QuestionMark Drachten() {
  QuestionMark q("Drachten", MapName::DRACHTEN);
  q.level = 17;
  q.pos = {0.1f, -2.5f, 3.0f};
  q.size = MarkerSize::S;
  q.type = MarkerType::PLACE;
  return q;
}

}  // namespace

TEST(JsonDocument, BrokenDocumentsReadAsEmptyLists) {
  LogCapture log;
  for (const char* text : {"", " ", "not json", "{", "[]", "[1,2]", "null", "42", "\"Items\"", "{}",
                           "{\"items\":[1]}", "{\"Items\":null}", "{\"Items\":{}}", "{\"Items\":5}",
                           "{\"Items\":[1,2]", "{\"Items\":[1]} x", "{\"Items\":[\"\xff\"]}"}) {
    EXPECT_TRUE(JsonDocument::FromJson<int>(text).empty()) << text;
    EXPECT_TRUE(JsonDocument::FromJson<QuestionMark>(text).empty()) << text;
  }
}

TEST(JsonDocument, WritesTheWrapperCompactOrIndentedByFourSpaces) {
  const std::vector<QuestionMark> list = {Drachten()};
  EXPECT_EQ(JsonDocument::ToJson(list),
            "{\"Items\":[{\"name\":\"Drachten\",\"level\":17,\"marker\":\"drachten\","
            "\"pos\":{\"x\":0.1,\"y\":-2.5,\"z\":3.0},\"size\":3,\"type\":0}]}");
  EXPECT_EQ(JsonDocument::ToJson(list, true),
            "{\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"name\": \"Drachten\",\n"
            "            \"level\": 17,\n"
            "            \"marker\": \"drachten\",\n"
            "            \"pos\": {\n"
            "                \"x\": 0.1,\n"
            "                \"y\": -2.5,\n"
            "                \"z\": 3.0\n"
            "            },\n"
            "            \"size\": 3,\n"
            "            \"type\": 0\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_EQ(JsonDocument::ToJson(std::vector<int>{}), "{\"Items\":[]}");
  EXPECT_EQ(JsonDocument::ToJson(std::vector<int>{3, 0, 2}), "{\"Items\":[3,0,2]}");
}

TEST(JsonDocument, FloatsPrintInTheirShortFormAndReadBackExactly) {
  const std::vector<float> floats = {0.1f, 1e-7f, 123456.7f, -0.0f, 3.4028235e38f, 1.17549435e-38f, 2.5f};
  const std::string text = JsonDocument::ToJson(floats);
  EXPECT_EQ(text, "{\"Items\":[0.1,1e-07,123456.7,-0.0,3.4028235e+38,1.1754944e-38,2.5]}");
  EXPECT_EQ(JsonDocument::FromJson<float>(text), floats);
}

TEST(JsonDocument, RecordsRoundTripAndTheSameDataGivesTheSameText) {
  QuestionMark odd("Ljouwert \"Fryslân\" ; : \\", MapName::CUSTOM);
  odd.pos = {-123.456f, 78.9f, 0};
  odd.size = static_cast<MarkerSize>(9);  // out of range: passed on unchanged
  odd.type = MarkerType::ICON;
  const std::vector<QuestionMark> list = {Drachten(), odd};
  const std::string text = JsonDocument::ToJson(list, true);
  EXPECT_EQ(JsonDocument::FromJson<QuestionMark>(text), list);
  EXPECT_EQ(JsonDocument::ToJson(JsonDocument::FromJson<QuestionMark>(text), true), text);
  EXPECT_NE(text.find("Fryslân"), std::string::npos);
}

TEST(JsonDocument, NamesWithBrokenUtf8AreWrittenNotThrown) {
  QuestionMark q(
      "Sn\xff"
      "ek",
      MapName::SNEEK);
  const std::string text = JsonDocument::ToJson(std::vector<QuestionMark>{q});
  const auto back = JsonDocument::FromJson<QuestionMark>(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].name,
            "Sn\xef\xbf\xbd"
            "ek");
}

TEST(JsonDocument, ReadingAcceptsAnyLayoutAndMemberOrder) {
  const auto list = JsonDocument::FromJson<QuestionMark>(
      " { \"Items\" : [ { \"type\":2, \"pos\":{\"z\":1,\"x\":5}, \"name\":\"Sneekermeer\", \"extra\":[1],"
      " \"marker\":\"sneekermeer\", \"size\":0, \"level\":1 } ], \"Other\": 1 }\n");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Sneekermeer");
  EXPECT_EQ(list[0].type, MarkerType::WATER);
  EXPECT_EQ(list[0].size, MarkerSize::XL);
  EXPECT_EQ(list[0].level, 1);
  EXPECT_EQ(list[0].pos, Vector3(5, 0, 1));
}

TEST(JsonDocument, MissingOrMistypedMembersKeepDefaultsAndStrayItemsAreSkipped) {
  LogCapture log;
  const auto list = JsonDocument::FromJson<QuestionMark>(
      "{\"Items\":[{\"name\":\"Joure\"}, 7, {\"name\":5, \"level\":\"2\", \"size\":2.5, \"type\":null, "
      "\"pos\":[1,2]},"
      " \"Sneek\", {\"level\":99999999999}]}");
  ASSERT_EQ(list.size(), 3u);
  const QuestionMark defaults;
  EXPECT_EQ(list[0].name, "Joure");
  EXPECT_EQ(list[0].size, MarkerSize::L);
  EXPECT_EQ(list[0].type, MarkerType::PLACE);
  EXPECT_EQ(list[1], defaults);
  EXPECT_EQ(list[2], defaults);
  EXPECT_TRUE(log.Contains("JsonDocument: skipped 2 unreadable list item(s)"));

  const auto ints = JsonDocument::FromJson<int>("{\"Items\":[4, \"5\", 2.5, 1, true, 3000000000, -2]}");
  EXPECT_EQ(ints, (std::vector<int>{4, 1, -2}));
}

TEST(JsonDocument, NumbersBeyondAFloatAreNotReadAndNoNonFiniteNumberIsWritten) {
  LogCapture log;
  for (const char* t : {"1e39", "-1e39", "3.5e38", "1e308"}) {
    const std::string text = std::string(R"({"Items":[{"name":"Joure","pos":{"x":)") + t + R"(,"y":2}}]})";
    JsonDocument::Reading reading = JsonDocument::Reading::Whole;
    const auto list = JsonDocument::FromJson<QuestionMark>(text, &reading);
    ASSERT_EQ(list.size(), 1u) << t;
    EXPECT_EQ(list[0].pos, Vector3(0, 2, 0)) << t;
    EXPECT_EQ(reading, JsonDocument::Reading::Partly) << t;
  }
  EXPECT_EQ(JsonDocument::FromJson<float>("{\"Items\":[3.4028235e38,-3.4028235e38]}"),
            (std::vector<float>{3.4028235e38f, -3.4028235e38f}))
      << "the largest float in its short form";

  QuestionMark q = Drachten();
  q.pos = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), std::nanf("")};
  const std::string text = JsonDocument::ToJson(std::vector<QuestionMark>{q});
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const auto back = JsonDocument::FromJson<QuestionMark>(text);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].pos, Vector3(std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0));
  EXPECT_EQ(JsonDocument::ToJson(back), text);
}

TEST(JsonDocument, ReadingTellsWhetherTheWholeDocumentWasRead) {
  LogCapture log;
  struct Case {
    const char* text;
    JsonDocument::Reading reading;
  } cases[] = {
      {R"({"Items":[]})", JsonDocument::Reading::Whole},
      {R"({"Items":[{"name":"Joure","extra":1}]})", JsonDocument::Reading::Whole},
      {R"({"Items":[{"name":"Joure"},7]})", JsonDocument::Reading::Partly},
      {R"({"Items":[{"name":5}]})", JsonDocument::Reading::Partly},
      {R"({"Items":[{"pos":{"x":"1"}}]})", JsonDocument::Reading::Partly},
      {R"({"Items":[{"level":99999999999}]})", JsonDocument::Reading::Partly},
      {R"({"Items":)", JsonDocument::Reading::Unreadable},
      {"", JsonDocument::Reading::Unreadable},
      {"{}", JsonDocument::Reading::Whole},
      {R"({"items":[]})", JsonDocument::Reading::Unreadable},
  };
  for (const auto& c : cases) {
    JsonDocument::Reading reading = JsonDocument::Reading::Whole;
    JsonDocument::FromJson<QuestionMark>(c.text, &reading);
    EXPECT_EQ(reading, c.reading) << c.text;
  }
}
