#include <gtest/gtest.h>

#include <string>

#include "rules/documents/JsonView.h"

namespace {

// A small document and one spoilt spelling of it per case: strict JSON or nothing.
const char* kDocument = R"({"name": "ZEIST", "x": 250, "zoom": [1.1, 50], "units": 100, "flag": true})";

TEST(JsonView, RefusesWhatIsNoStrictJson) {
  const struct {
    const char* what;
    std::string from;
    std::string to;
  } cases[] = {
      {"cut short", R"("flag": true})", R"("flag": tru)"},
      {"text after the document", "true}", "true}}"},
      {"an unknown escape", R"("units": 100)", R"("units": 100, "note": "\q")"},
      {"half a surrogate pair", R"("units": 100)", R"("units": 100, "note": "\ud800x")"},
      {"a raw control character", R"("units": 100)", "\"units\": 100, \"note\": \"a\tb\""},
      {"an overlong UTF-8 form", R"("units": 100)", "\"units\": 100, \"note\": \"\xC0\xAF\""},
      {"UTF-8 cut short", R"("units": 100)", "\"units\": 100, \"note\": \"\xE2\x82\""},
      {"nesting past any document's", R"("units": 100)",
       R"("units": 100, "note": )" + std::string(100, '[') + std::string(100, ']')},
      {"a number with a plus", R"("units": 100)", R"("units": +100)"},
      {"a number without digits after its point", "[1.1, 50]", "[1., 50]"},
      {"a key without a colon", R"("units": 100)", R"("units" 100)"},
  };
  ASSERT_TRUE(JsonView::Parse(kDocument).has_value());
  for (const auto& c : cases) {
    std::string text = kDocument;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    EXPECT_FALSE(JsonView::Parse(text).has_value()) << c.what;
  }
  EXPECT_FALSE(JsonView::Parse("").has_value());
}

// What JSON allows reads as the plain form does: escapes in texts and keys, UTF-8, members
// nested however deep, a byte order mark, numbers with exponents, a member twice (the last).
TEST(JsonView, ReadsEveryJsonSpellingOfTheSameDocument) {
  const struct {
    const char* what;
    std::string from;
    std::string to;
  } cases[] = {
      {"escapes in a text", R"("name": "ZEIST")", R"("name": "Z\u0045I\u0053T")"},
      {"an escaped key", R"("x": 250)", R"("\u0078": 250)"},
      {"a member twice, the last counting", R"("x": 250)", R"("x": 1, "x": 250)"},
      {"an unknown nested member", R"("units": 100)",
       R"("units": 100, "origin": {"a": [true, false, null, -0.5e3, {}, []], "b": "\"\\\/\b\f\n\r\t\ud83d\ude00 © €"})"},
      {"a byte order mark", "{", "\xEF\xBB\xBF{"},
      {"a number with an exponent", "[1.1, 50]", "[11e-1, 0.5E2]"},
  };
  for (const auto& c : cases) {
    std::string text = kDocument;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    const std::optional<JsonView> doc = JsonView::Parse(text);
    ASSERT_TRUE(doc.has_value()) << c.what;
    ASSERT_NE(doc->Find("name"), nullptr) << c.what;
    EXPECT_EQ(doc->Find("name")->text(), "ZEIST") << c.what;
    EXPECT_EQ(doc->Find("x")->integer(), 250) << c.what;
    const JsonView& zoom = *doc->Find("zoom");
    ASSERT_EQ(zoom.size(), 2u) << c.what;
    EXPECT_DOUBLE_EQ(zoom[0].number(), 1.1) << c.what;
    EXPECT_DOUBLE_EQ(zoom[1].number(), 50) << c.what;
  }
}

}  // namespace
