#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/level/LevelId.h"

namespace {

TEST(LevelId, ParsesWorldCommaLevelAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<LevelId> id;
  };
  const Case cases[] = {
      {"3,1", LevelId{3, 1}},
      {"15,5", LevelId{15, 5}},
      {"999,999", LevelId{999, 999}},
      {"03,1", LevelId{3, 1}},  // a leading zero is still the number
      {"", std::nullopt},
      {"3", std::nullopt},
      {"3,", std::nullopt},
      {",1", std::nullopt},
      {"3,x", std::nullopt},
      {"abc,1", std::nullopt},
      {"2,1,7", std::nullopt},
      {"0,1", std::nullopt},
      {"3,0", std::nullopt},
      {"1000,1", std::nullopt},
      {"-3,1", std::nullopt},
      {"+3,1", std::nullopt},
      {" 3,1", std::nullopt},
      {"3 ,1", std::nullopt},
      {"3,1 ", std::nullopt},
      {"99999999999,1", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<LevelId> parsed = LevelId::Parse(c.text);
    EXPECT_EQ(parsed, c.id) << "'" << c.text << "'";
  }
}

TEST(LevelId, WritesWorldFirstAsTheStoreKeysDo) {
  const LevelId id{12, 3};
  EXPECT_EQ(id.ToString(), "12,3");
  EXPECT_EQ(id.KeyPrefix(), "12,3");
  EXPECT_EQ(LevelId::Parse(id.ToString()), id);
  EXPECT_NE((LevelId{3, 12}), id);
}

}  // namespace
