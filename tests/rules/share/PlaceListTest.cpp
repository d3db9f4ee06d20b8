#include <gtest/gtest.h>

#include <set>

#include "ShareFixture.h"
#include "rules/documents/JsonFile.h"
#include "rules/map/MapAsset.h"
#include "rules/quiz/Questionnaire.h"
#include "rules/share/ListWorld.h"
#include "rules/share/PlaceListReader.h"
#include "support/TempDataFolder.h"

TEST(PlaceList, MadeFromTheWorldsOwnPlacesOnly) {
  QuestionMark movedDokkum("Dokkum", MapName::DOKKUM);  // a catalogue place moved in edit mode
  movedDokkum.pos = {10, 10, 0};
  QuestionMark sprite = OwnPlace("Vuurtoren", 5, 5, MarkerType::SPRITE);
  QuestionMark switchedOff = OwnPlace("Nergens", 6, 6);
  switchedOff.level = 16;  // switched off in the question selection
  const std::vector<QuestionMark> records = {
      movedDokkum,
      OwnPlace("De Meerkoet", 31.234567f, 101.987654f),
      OwnPlace("  Oudega  ", 1, 2),
      OwnPlace("de meerkoet", 40, 40),  // the world asks only the first of a name
      OwnPlace(std::string(61, 'x'), 3, 3),
      OwnPlace("Op de maan", 900, 3),
      sprite,
      switchedOff,
  };
  const ListMaking making = MakePlaceList(QuestionName::WAAR_FRIESLAND, "Groep 8", records,
                                          CatalogueNames(QuestionName::WAAR_FRIESLAND), kMap);
  ASSERT_EQ(making.list.places.size(), 3u);
  EXPECT_EQ(making.list.places[0],
            (SharedPlace{"De Meerkoet", MarkerType::PLACE, {31.234567f, 101.987654f}, MarkerSize::M, 1}));
  EXPECT_EQ(making.list.places[1].name, "Oudega");
  EXPECT_EQ(making.list.places[2].level, 0);
  EXPECT_EQ(making.leftOut, (std::vector<std::string>{"Een plaats heeft een naam van meer dan 60 tekens.",
                                                      "Op de maan ligt buiten de kaart.",
                                                      "Vuurtoren is geen plaats, regio of water."}));
  // What is made always reads back: both forms of the text, the same places at the same points.
  for (bool indented : {true, false}) {
    const ListReading back = ReadPlaceList(PlaceListText(making.list, indented), kMap);
    ASSERT_TRUE(back) << back.reason;
    EXPECT_EQ(*back.list, making.list);
  }
}

// Built-in places moved in edit mode stay home also under their stored names and under the
// names an older catalogue gave them; a player's own place of such a name goes.
TEST(PlaceList, AStoreWrittenBeforeARenameSharesOnlyItsOwnPlaces) {
  TempDataFolder folder;
  QuestionMark canal("Stadskanaal (kanaal)", MapName::STADSKANAALWATER);
  QuestionMark oldCanal("Wildervank", MapName::WILDERVANKKANAAL);  // the Oosterdiep's old name
  canal.pos = oldCanal.pos = {10, 10, 0};
  JsonFile::WriteList<QuestionMark>({canal, oldCanal, OwnPlace("Wildervank", 20, 20)},
                                    Questionnaire::GetQuestionsFileName(QuestionName::WAAR_GRONINGEN));
  const ListMaking making = MakePlaceList(QuestionName::WAAR_GRONINGEN, "", kMap);
  ASSERT_EQ(making.list.places.size(), 1u);
  EXPECT_EQ(making.list.places[0].point.x, 20);
  EXPECT_TRUE(making.leftOut.empty());
}

TEST(PlaceList, KeepsNoMoreThanTheLimitAndSaysSo) {
  std::vector<QuestionMark> records;
  for (int i = 0; i < 502; ++i) records.push_back(OwnPlace("Plek " + std::to_string(i), 0, 0));
  const ListMaking making = MakePlaceList(QuestionName::WAAR_DRENTHE, "", records, {}, kMap);
  EXPECT_EQ(making.list.places.size(), PlaceList::kMaxPlaces);
  ASSERT_EQ(making.leftOut.size(), 2u);
  EXPECT_EQ(making.leftOut[0], "Plek 500 past niet meer: een lijst heeft hoogstens 500 plaatsen.");
}

TEST(PlaceList, DocumentAndSummaryTexts) {
  const PlaceList list = ClassList();
  EXPECT_EQ(PlaceListSummary(list), "3 plaatsen voor Friesland van 'Groep 8 De Meerkoet'");
  PlaceList one = list;
  one.places.resize(1);
  one.title.clear();
  one.world = QuestionName::WAAR_PROVINCIES;
  EXPECT_EQ(PlaceListSummary(one), "1 plaats voor Nederland (provincies)");
  EXPECT_EQ(PlaceListText(one, false),
            "{\"format\":\"waar-ligt-het-lijst\",\"version\":1,\"world\":\"provincies\",\"title\":\"\","
            "\"places\":[{\"name\":\"De Meerkoet\",\"kind\":\"place\",\"x\":31.234568,\"y\":101.987656,"
            "\"size\":\"M\",\"level\":1}]}");
  EXPECT_NE(PlaceListText(list, true).find("\n    \"places\": ["), std::string::npos);
}

TEST(ListWorld, EveryWorldHasAKeyThatNamesItAndANameThePlayerKnows) {
  std::set<std::string> names;
  ASSERT_EQ(ListWorld::All().size(), 15u);
  for (QuestionName world : ListWorld::All()) {
    EXPECT_EQ(ListWorld::FromKey(ListWorld::Key(world)), world);
    EXPECT_TRUE(names.insert(ListWorld::DisplayName(world)).second) << ListWorld::DisplayName(world);
  }
  EXPECT_EQ(ListWorld::Key(QuestionName::WAAR_WATEREN_NEDERLAND), "wateren_nederland");
  EXPECT_EQ(ListWorld::FromKey("FRIESLAND"), QuestionName::WAAR_FRIESLAND);
  EXPECT_EQ(ListWorld::DisplayName(QuestionName::WAAR_HOOFDSTAD_PROVINCIE),
            "Nederland (hoofdsteden en grote steden)");
  // Questionnaires that no world plays have no lists.
  EXPECT_FALSE(ListWorld::FromKey("utrecht_l2"));
  EXPECT_FALSE(ListWorld::FromKey("grotesteden_nederland"));
}

TEST(ListBounds, TheWholeCanvasOfTheMap) {
  MapAsset asset;
  EXPECT_TRUE(ListBounds(asset).empty());
  asset.canvasWidth = 300;
  asset.canvasHeight = 340;
  const Box2 bounds = ListBounds(asset);
  EXPECT_TRUE(bounds.Contains({-150, 170}));
  EXPECT_FALSE(bounds.Contains({150.1f, 0}));
  // With no map to check the points against, nothing is read.
  const ListReading reading = ReadPlaceList(PlaceListText(ClassList(), true), Box2{});
  EXPECT_FALSE(reading);
  EXPECT_EQ(reading.reason,
            "Plaats 1 (De Meerkoet) kan niet op de kaart worden gezet: de kaart is niet geladen.");
}
