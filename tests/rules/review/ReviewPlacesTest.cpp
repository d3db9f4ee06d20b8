#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/FilePrefs.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/quiz/QuizFixture.h"
#include "rules/review/ReviewPlaces.h"
#include "rules/review/ReviewPrinters.h"

namespace {

using ReviewPlacesTest = QuizFixture;

QuestionMark Custom(const std::string& name, const std::string& marker, int32_t level) {
  QuestionMark mark;
  mark.name = name;
  mark.marker = marker;
  mark.level = level;
  return mark;
}

TEST_F(ReviewPlacesTest, APlaceIsOneInEveryWorldThatAsksIt) {
  const ReviewPlaces places = ReviewPlaces::OfGame();
  const PlaceId leeuwarden = PlaceId::OfMap(MapName::LEEUWARDEN);
  ASSERT_NE(places.Find(leeuwarden, 2), nullptr);
  EXPECT_EQ(places.Find(leeuwarden, 2)->world, 2);
  EXPECT_EQ(places.Find(leeuwarden, 3)->world, 3);
  EXPECT_EQ(places.Find(leeuwarden, 3)->questionnaire, QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(places.Find(leeuwarden, 3)->mapAnswer, MapName::LEEUWARDEN);
  EXPECT_EQ(places.Find(leeuwarden, 9)->world, 2);  // not asked there: the first world that does
  EXPECT_EQ(leeuwarden.Text(), "leeuwarden");
  // The province and the city of one name are two places.
  EXPECT_NE(places.Find(PlaceId::OfMap(MapName::UTRECHT), 1), nullptr);
  EXPECT_NE(places.Find(PlaceId::OfMap(MapName::UTRECHTSTAD), 2), nullptr);
  EXPECT_NE(PlaceId::OfMap(MapName::UTRECHT), PlaceId::OfMap(MapName::UTRECHTSTAD));
  // Every world with levels asks places; every place once per world.
  for (int32_t world = 1; world <= 15; ++world) {
    const auto ofWorld = places.OfWorld(world);
    EXPECT_FALSE(ofWorld.empty()) << world;
    std::set<PlaceId> seen;
    for (const ReviewPlace* p : ofWorld) EXPECT_TRUE(seen.insert(p->place).second) << p->place.Text();
  }
  EXPECT_TRUE(places.OfWorld(90).empty());
}

TEST_F(ReviewPlacesTest, ThePlayersOwnPlacesAndChoicesCount) {
  JsonFile::WriteList<QuestionMark>(
      {Custom("Mijn School", "custom", 1), Custom("Dokkum", "custom", 1), Custom("Nergens", "custom", 0)},
      Questionnaire::GetQuestionsFileName(QuestionName::WAAR_FRIESLAND));
  Questionnaire provinces(QuestionName::WAAR_PROVINCIES);
  for (const QuestionPtr& q : provinces.GetAllQuestions()) {
    if (q->name == "Friesland") q->difficulty = 16;    // switched off for every level
    if (q->name == "Drenthe") q->difficulty = 16 | 2;  // only for levels 3-4: world 1 has none
  }
  provinces.SyncQuestionsToPrefs(provinces.GetAllQuestions());

  const ReviewPlaces places = ReviewPlaces::OfGame();
  const PlaceId own = PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "Mijn School");
  ASSERT_NE(places.Find(own, 3), nullptr);
  EXPECT_EQ(places.Find(own, 3)->name, "Mijn School");
  EXPECT_EQ(places.Find(own, 3)->kind, PhraseType::PLAATS);
  EXPECT_EQ(places.Find(own, 3)->mapAnswer, MapName::CUSTOM);
  EXPECT_EQ(own, PlaceId::OfMarker(MapName::CUSTOM, "mijn school", QuestionName::WAAR_FRIESLAND));
  EXPECT_NE(own, PlaceId::OfCustom(QuestionName::WAAR_GRONINGEN, "Mijn School"));  // another world's
  EXPECT_EQ(places.Find(PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "Nergens"), 3), nullptr);
  // A record with a built-in name only places the built-in marker: still the one place.
  EXPECT_EQ(places.Find(PlaceId::OfCustom(QuestionName::WAAR_FRIESLAND, "Dokkum"), 3), nullptr);
  EXPECT_NE(places.Find(PlaceId::OfMarker(MapName::DOKKUM, "dokkum", QuestionName::WAAR_FRIESLAND), 3),
            nullptr);

  EXPECT_EQ(places.Find(PlaceId::OfMap(MapName::FRIESLAND), 1), nullptr);
  EXPECT_EQ(places.Find(PlaceId::OfMap(MapName::DRENTHE), 1), nullptr);
  EXPECT_NE(places.Find(PlaceId::OfMap(MapName::GRONINGEN), 1), nullptr);
}

}  // namespace
