#include <gtest/gtest.h>

#include "rules/edit/MarkerMark.h"
#include "rules/edit/QuestionMark.h"

TEST(QuestionMark, ConstructorFillsTheDefaults) {
  const QuestionMark q("Den Haag", MapName::DENHAAG);
  EXPECT_EQ(q.name, "Den Haag");
  EXPECT_EQ(q.marker, "denhaag");
  EXPECT_EQ(q.level, 0);
  EXPECT_EQ(q.size, MarkerSize::L);
  EXPECT_EQ(q.type, MarkerType::PLACE);
  EXPECT_EQ(q.ToString(), "name=Den Haag, type=PLACE, level=0, marker=denhaag, size=L");
  EXPECT_EQ(
      q.ToJson(),
      "{\"name\":\"Den Haag\",\"level\":0,\"marker\":\"denhaag\",\"pos\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},"
      "\"size\":1,\"type\":0}");
}

TEST(QuestionMark, UpdateValuesIfSameNameIgnoresCaseAndKeepsNameAndMarker) {
  QuestionMark target("Drachten", MapName::DRACHTEN);
  QuestionMark source("DRACHTEN", MapName::CUSTOM);
  source.pos = {1, 2, 3};
  source.size = MarkerSize::XS;
  source.type = MarkerType::REGION;
  source.level = 18;
  EXPECT_TRUE(target.IsSameName("dRACHTEN"));
  EXPECT_TRUE(target.UpdateValuesIfSameName(source));
  EXPECT_EQ(target.name, "Drachten");
  EXPECT_EQ(target.marker, "drachten");
  EXPECT_EQ(target.pos, Vector3(1, 2, 3));
  EXPECT_EQ(target.size, MarkerSize::XS);
  EXPECT_EQ(target.type, MarkerType::REGION);
  EXPECT_EQ(target.level, 18);

  const QuestionMark before = target;
  QuestionMark other("Sneek", MapName::SNEEK);
  other.level = 1;
  EXPECT_FALSE(target.UpdateValuesIfSameName(other));
  EXPECT_EQ(target, before);
}

TEST(QuestionMark, IsSameMatchesOwnPlacesByNameAndBuiltInOnesByMapName) {
  QuestionMark custom("Mijn Dorp", MapName::CUSTOM);
  EXPECT_TRUE(custom.IsSame(MapName::CUSTOM, "mijn dorp"));
  EXPECT_TRUE(custom.IsSame(MapName::UNDEFINED, "MIJN DORP"));
  EXPECT_FALSE(custom.IsSame(MapName::CUSTOM, "mijn dorpje"));

  QuestionMark builtIn("Heel ander label", MapName::DOKKUM);
  EXPECT_TRUE(builtIn.IsSame(MapName::DOKKUM, "iets anders"));
  EXPECT_FALSE(builtIn.IsSame(MapName::SNEEK, "Heel ander label"));
  EXPECT_FALSE(builtIn.IsSame(MapName::CUSTOM, "dokkum"));
}

TEST(QuestionMark, PhraseTypeFollowsTheMarkerType) {
  const std::pair<MarkerType, PhraseType> cases[] = {
      {MarkerType::PLACE, PhraseType::PLAATS}, {MarkerType::REGION, PhraseType::REGIO},
      {MarkerType::WATER, PhraseType::WATER},  {MarkerType::SPRITE, PhraseType::_},
      {MarkerType::ICON, PhraseType::_},       {static_cast<MarkerType>(7), PhraseType::_}};
  for (const auto& [type, phrase] : cases) {
    QuestionMark q("x", MapName::CUSTOM);
    q.type = type;
    EXPECT_EQ(q.TranslateToQuestionPhraseType(), phrase) << static_cast<int>(type);
  }
}

TEST(MarkerMark, ScaleTableBySizeAndType) {
  struct Case {
    MarkerSize size;
    float place, region, water;
  } cases[] = {{MarkerSize::XL, 3, 5, 3.5f},
               {MarkerSize::L, 2.5f, 4, 3},
               {MarkerSize::M, 2, 3, 2.5f},
               {MarkerSize::S, 1.5f, 2, 2},
               {MarkerSize::XS, 1.5f, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.size));
    EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(c.size, MarkerType::PLACE),
              Vector3(c.place, c.place, c.place));
    EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(c.size, MarkerType::REGION),
              Vector3(c.region, c.region, c.region));
    EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(c.size, MarkerType::WATER),
              Vector3(c.water, c.water, c.water));
    EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(c.size, MarkerType::SPRITE), Vector3());
    EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(c.size, MarkerType::ICON), Vector3());
  }
  EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(static_cast<MarkerSize>(5), MarkerType::PLACE),
            Vector3());
  EXPECT_EQ(MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize::L, static_cast<MarkerType>(-1)), Vector3());

  QuestionMark q("Urk", MapName::URK);
  q.size = MarkerSize::XS;
  EXPECT_EQ(q.GetMarkerScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(q.GetSize(), MarkerSize::XS);
}

TEST(MarkerMark, DefaultsTextsAndStoredForm) {
  MarkerMark m("mijnplek", {12.25f, -3, 0});
  EXPECT_EQ(m.size, MarkerSize::L);
  EXPECT_EQ(m.type, MarkerType::PLACE);
  EXPECT_EQ(m.GetMarkerScale(), Vector3(2.5f, 2.5f, 2.5f));
  EXPECT_EQ(m.ToString(), "name=mijnplek, pos=(12.2, -3.0, 0.0) size=L");
  EXPECT_EQ(MarkerMark::GetTypeString(MarkerType::WATER), "water");
  EXPECT_EQ(MarkerMark::GetTypeString(MarkerType::REGION), "regio");
  EXPECT_EQ(MarkerMark::GetTypeString(MarkerType::PLACE), "plaats");
  EXPECT_EQ(MarkerMark::GetTypeString(MarkerType::ICON), "plaats");
  m.type = MarkerType::WATER;
  const std::string text = JsonDocument::ToJson(std::vector<MarkerMark>{m});
  EXPECT_EQ(text,
            "{\"Items\":[{\"name\":\"mijnplek\",\"pos\":{\"x\":12.25,\"y\":-3.0,\"z\":0.0},\"size\":1,"
            "\"type\":2}]}");
  EXPECT_EQ(JsonDocument::FromJson<MarkerMark>(text), std::vector<MarkerMark>{m});
}
