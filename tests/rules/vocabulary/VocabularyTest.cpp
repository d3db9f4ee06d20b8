#include <gtest/gtest.h>

#include "engine/core/EnumText.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

namespace {
template <class E>
void ExpectRoundTrip() {
  for (int i = 0; i < EnumCount<E>(); ++i) {
    const E value = static_cast<E>(i);
    E parsed = static_cast<E>(-1);
    ASSERT_TRUE(TryParseEnum(ToString(value), parsed)) << i;
    EXPECT_EQ(parsed, value) << ToString(value);
  }
}
}  // namespace

TEST(Vocabulary, EveryNameConvertsBothWays) {
  ExpectRoundTrip<MapName>();
  ExpectRoundTrip<MarkerType>();
  ExpectRoundTrip<MarkerSize>();
  ExpectRoundTrip<QuestionType>();
  ExpectRoundTrip<QuestionName>();
  ExpectRoundTrip<QuestionAlignment>();
  ExpectRoundTrip<PhraseType>();
  ExpectRoundTrip<QuestionStatus>();
}

TEST(Vocabulary, NumbersAreTheStoredOnes) {
  struct Case {
    int number;
    std::string name;
  } mapNames[] = {{0, "UNDEFINED"},
                  {1, "CUSTOM"},
                  {15, "AMSTERDAM"},
                  {33, "NEDERLAND_MAP"},
                  {101, "STADSKANAALPLAATS"},
                  {102, "STADSKANAALWATER"},
                  {113, "ZUIDHOORN"},
                  {128, "ZUIDHORN"},
                  {202, "ELST"},
                  {216, "ELSE"},
                  {308, "MARKIESZAATSMEER"},
                  {393, "MARKIEZAATSMEER"},
                  {423, "TGOOI"},
                  {520, "BELGIE"},
                  {523, "WATEREN_MAP"},
                  {524, "BUTTONANSWER"},
                  {525, "ROER"},  // added places go on after the last old number
                  {554, "GENEMUIDEN"}};
  for (const auto& c : mapNames) EXPECT_EQ(ToString(static_cast<MapName>(c.number)), c.name);
  EXPECT_EQ(EnumCount<MapName>(), 555);
  EXPECT_EQ(ToString(static_cast<MapName>(555)), "555");  // no such value

  EXPECT_EQ(ToString(PhraseType::_), "_");
  EXPECT_EQ(static_cast<int>(PhraseType::_), 22);
  EXPECT_EQ(static_cast<int>(PhraseType::ZANDPLAAT_DE), 30);
  EXPECT_EQ(static_cast<int>(QuestionName::WAAR_GROTESTEDEN_NEDERLAND), 16);
  EXPECT_EQ(static_cast<int>(QuestionStatus::PAUSED), 10);
  EXPECT_EQ(ToString(MarkerSize::S), "S");
  EXPECT_EQ(static_cast<int>(MarkerType::ICON), 4);
  EXPECT_EQ(static_cast<int>(QuestionAlignment::LOWLEFT), 4);
}

TEST(Vocabulary, TextToMapNameIgnoresCaseAndKnowsNoHyphens) {
  for (const char* text : {"Amsterdam", "AMSTERDAM", "amsterdam", "aMsTeRdAm"}) {
    EXPECT_EQ(ParseEnumOr(text, MapName::UNDEFINED), MapName::AMSTERDAM) << text;
  }
  EXPECT_EQ(ParseEnumOr("Amsterdam-Rijnkanaal", MapName::UNDEFINED), MapName::UNDEFINED);
  EXPECT_EQ(ParseEnumOr("", MapName::LEK), MapName::LEK);  // a given fallback stays
  EXPECT_NE(ParseEnumOr("zuidhoorn", MapName::UNDEFINED), ParseEnumOr("zuidhorn", MapName::UNDEFINED));
}
