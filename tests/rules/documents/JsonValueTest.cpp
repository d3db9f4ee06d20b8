#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "rules/documents/JsonDocument.h"
#include "rules/documents/JsonValue.h"

// The stores' documents were written by a JSON library the game no longer links: every text
// must come out as it did, byte for byte, so a store written by an older game (or by the
// desktop, or the browser) reads and writes back unchanged. The library is the yardstick here.
namespace {

using Library = nlohmann::ordered_json;

std::string LibraryText(const Library& value, bool pretty = false) {
  return value.dump(pretty ? 4 : -1, ' ', false, Library::error_handler_t::replace);
}

// A float's value as the documents write it: the double of its shortest decimal.
double ShortDouble(float f) {
  char buffer[32];
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(f));
    if (std::strtof(buffer, nullptr) == f) break;
  }
  return std::strtod(buffer, nullptr);
}

TEST(JsonValue, FloatsAreWrittenAsTheLibraryWroteThem) {
  std::mt19937 random(7);
  std::vector<float> floats{0.0f,           -0.0f,    0.1f,        1e-7f,   123456.7f, 9.0f,
                            1e15f,          1e16f,    12345678.0f, 0.0001f, 0.00001f,  3.4028235e38f,
                            1.1754944e-38f, 1.4e-45f, -2.5f,       100.0f,  1e-4f};
  while (floats.size() < 20000) {
    const uint32_t bits = random();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) floats.push_back(f);
  }
  for (const float f : floats) {
    const double d = ShortDouble(f);
    ASSERT_EQ(JsonValue(d).Dump(), LibraryText(Library(d))) << f;
  }
  // Any other double at least reads back as itself.
  for (int i = 0; i < 2000; ++i) {
    const uint64_t bits = (static_cast<uint64_t>(random()) << 32) | random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d)) continue;
    const std::string text = JsonValue(d).Dump();
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
  }
}

TEST(JsonValue, TextsAreWrittenAsTheLibraryWroteThemBrokenUtf8Included) {
  std::vector<std::string> texts{
      "",         "Sneek",    "Fryslân",      "'s-Hertogenbosch", "a\"b\\c",      "\b\f\n\r\t\x01\x1f\x7f",
      "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\x41", "\xF0\x9F\x98\x80 ok",
      "\xFF\xFE", "x\xC3"};
  std::mt19937 random(11);
  const char alphabet[] = "az\"\\\x01\x80\xBF\xC2\xC3\xE0\xED\xEF\xF0\xF4\xF5 ";
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    for (int n = random() % 12; n > 0; --n) text.push_back(alphabet[random() % (sizeof alphabet - 1)]);
    texts.push_back(text);
  }
  for (const std::string& text : texts) ASSERT_EQ(JsonValue(text).Dump(), LibraryText(Library(text))) << text;
}

TEST(JsonValue, DocumentsAreWrittenAsTheLibraryWroteThemAndReadBack) {
  Library library = Library::object();
  JsonValue ours = JsonValue::Object();
  const auto both = [&](const char* key, auto value) {
    library[key] = value;
    ours[key] = value;
  };
  both("name", std::string("Wolvega"));
  both("level", 3);
  both("big", int64_t{-9007199254740993});
  both("count", uint32_t{4000000000u});
  both("right", true);
  both("t", ShortDouble(9.25f));
  library["list"] = Library::array({1, 2});
  ours["list"] = JsonValue::Array();
  ours["list"].PushBack(1);
  ours["list"].PushBack(2);
  library["none"] = Library::object();
  ours["none"] = JsonValue::Object();
  library["empty"] = Library::array();
  ours["empty"] = JsonValue::Array();
  library["pos"] = {{"x", 1.5}, {"y", 0.0}, {"z", -3.0}};
  ours["pos"]["x"] = 1.5;
  ours["pos"]["y"] = 0.0;
  ours["pos"]["z"] = -3.0;
  both("name", std::string("Joure"));  // a member set again keeps its place
  for (const bool pretty : {false, true}) {
    const std::string text = LibraryText(library, pretty);
    EXPECT_EQ(ours.Dump(pretty), text);
    // What the library wrote reads back into the same text.
    EXPECT_EQ(JsonValue::Parse(text).Dump(pretty), text);
  }
  EXPECT_TRUE(JsonValue::Parse("{\"a\":").isDiscarded());
  EXPECT_TRUE(JsonValue::Parse("").isDiscarded());
  // A name twice: its first place, its last value, as the library read it.
  const std::string twice = "{\"a\":1,\"b\":2,\"a\":3}";
  EXPECT_EQ(JsonValue::Parse(twice).Dump(), LibraryText(Library::parse(twice)));
}

}  // namespace
