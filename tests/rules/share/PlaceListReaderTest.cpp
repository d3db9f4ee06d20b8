#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ShareFixture.h"
#include "engine/core/Text.h"
#include "rules/documents/JsonDocument.h"
#include "rules/share/PlaceListReader.h"

namespace {

// The documents are changed through the JSON library the tests check the texts against.
using Json = nlohmann::ordered_json;

std::string Good() { return PlaceListText(ClassList(), true); }

// The good document with one change made to its tree.
template <class Change>
std::string Changed(Change change) {
  Json document = Json::parse(Good());
  change(document);
  return document.dump();
}

std::string ManyPlaces(size_t count) {
  return Changed([count](Json& d) {
    Json places = Json::array();
    for (size_t i = 0; i < count; ++i)
      places.push_back({{"name", "Plek " + std::to_string(i)}, {"kind", "place"}, {"x", 1}, {"y", 2}});
    d["places"] = places;
  });
}

}  // namespace

TEST(PlaceListReader, DamagedAndForeignDocumentsAreRefusedWithAReason) {
  const std::string good = Good();
  struct Case {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2),
       "De lijst is niet compleet: het bestand is afgebroken of beschadigd."},
      {"cut after the last place", good.substr(0, good.rfind(']') + 1),
       "De lijst is niet compleet: het bestand is afgebroken of beschadigd."},
      {"empty", " \n", "Het bestand is leeg."},
      {"not JSON", "Dokkum, Sneek, Drachten", "Dit is geen lijst met plaatsen voor dit spel."},
      {"a stored custom document", "{\"Items\":[{\"name\":\"Dokkum\"}]}",
       "Dit is geen lijst met plaatsen voor dit spel."},
      {"another format", Changed([](Json& d) { d["format"] = "kaart"; }),
       "Dit is geen lijst met plaatsen voor dit spel."},
      {"a JSON array", "[1,2,3]", "Dit is geen lijst met plaatsen voor dit spel."},
      {"too deep", std::string(100000, '[') + std::string(100000, ']'),
       "Dit is geen lijst met plaatsen voor dit spel."},
      {"no version", Changed([](Json& d) { d.erase("version"); }),
       "De lijst zegt niet van welke versie hij is."},
      {"version as text", Changed([](Json& d) { d["version"] = "1"; }),
       "De lijst zegt niet van welke versie hij is."},
      {"newer version", Changed([](Json& d) { d["version"] = 2; }),
       "De lijst is gemaakt met een nieuwere versie van het spel (lijstversie 2); werk het spel bij om hem "
       "te "
       "openen."},
      {"version 0", Changed([](Json& d) { d["version"] = 0; }), "De lijst heeft een onbekende versie (0)."},
      {"no world", Changed([](Json& d) { d.erase("world"); }),
       "De lijst zegt niet voor welke wereld hij is."},
      {"unknown world", Changed([](Json& d) { d["world"] = "belgie"; }),
       "De lijst is voor een wereld die dit spel niet heeft ('belgie')."},
      {"world with a control character", Changed([](Json& d) { d["world"] = "fries\nland"; }),
       "De lijst is voor een wereld die dit spel niet heeft."},
      {"title too long", Changed([](Json& d) { d["title"] = std::string(61, 't'); }),
       "De titel van de lijst is langer dan 60 tekens."},
      {"title over two lines", Changed([](Json& d) { d["title"] = "Groep 8\nDe Meerkoet"; }),
       "De titel van de lijst bevat tekens die niet in een titel horen."},
      {"title a number", Changed([](Json& d) { d["title"] = 8; }), "De titel van de lijst is geen tekst."},
      {"no places", Changed([](Json& d) { d.erase("places"); }), "Er staan geen plaatsen in de lijst."},
      {"no place", Changed([](Json& d) { d["places"] = Json::array(); }),
       "De lijst is leeg: er staan geen plaatsen in."},
      {"10,000 places", ManyPlaces(10000),
       "Het bestand is te groot voor een lijst (468 KB; een lijst is hoogstens 256 KB)."},
      {"2,000 places", ManyPlaces(2000),
       "De lijst heeft 2000 plaatsen; er passen er hoogstens 500 in een lijst."},
      {"501 places", ManyPlaces(501),
       "De lijst heeft 501 plaatsen; er passen er hoogstens 500 in een lijst."},
      {"a number for a place", Changed([](Json& d) { d["places"][1] = 7; }),
       "Plaats 2 is geen plaats met een naam en een punt."},
      {"no name", Changed([](Json& d) { d["places"][0].erase("name"); }), "Plaats 1 heeft geen naam."},
      {"blank name", Changed([](Json& d) { d["places"][0]["name"] = "   "; }), "Plaats 1 heeft geen naam."},
      {"one letter", Changed([](Json& d) { d["places"][0]["name"] = "X"; }),
       "Plaats 1 heeft een naam van maar een teken."},
      {"huge name", Changed([](Json& d) { d["places"][2]["name"] = std::string(100000, 'n'); }),
       "Plaats 3 heeft een naam van meer dan 60 tekens."},
      {"61 letters", Changed([](Json& d) { d["places"][2]["name"] = std::string(61, 'n'); }),
       "Plaats 3 heeft een naam van meer dan 60 tekens."},
      {"a tab in the name", Changed([](Json& d) { d["places"][0]["name"] = "De\tMeerkoet"; }),
       "Plaats 1 heeft tekens in de naam die er niet in horen."},
      {"unknown kind", Changed([](Json& d) { d["places"][1]["kind"] = "boom"; }),
       "Plaats 2 (Fûgelmar) is geen plaats, regio of water."},
      {"sprite", Changed([](Json& d) { d["places"][1]["kind"] = "sprite"; }),
       "Plaats 2 (Fûgelmar) is geen plaats, regio of water."},
      {"no point", Changed([](Json& d) { d["places"][0].erase("y"); }),
       "Plaats 1 (De Meerkoet) heeft geen punt op de kaart."},
      {"point as text", Changed([](Json& d) { d["places"][0]["x"] = "31"; }),
       "Plaats 1 (De Meerkoet) heeft geen punt op de kaart."},
      {"point far outside", Changed([](Json& d) { d["places"][2]["x"] = 1e300; }),
       "Plaats 3 (It Heidenskip) ligt buiten de kaart."},
      {"point just off the map", Changed([](Json& d) { d["places"][2]["y"] = -170.01; }),
       "Plaats 3 (It Heidenskip) ligt buiten de kaart."},
      {"unknown size", Changed([](Json& d) { d["places"][0]["size"] = "XXL"; }),
       "Plaats 1 (De Meerkoet) heeft een grootte die het spel niet kent."},
      {"size as number", Changed([](Json& d) { d["places"][0]["size"] = 1; }),
       "Plaats 1 (De Meerkoet) heeft een grootte die het spel niet kent."},
      {"level 4", Changed([](Json& d) { d["places"][0]["level"] = 4; }),
       "Plaats 1 (De Meerkoet) heeft een level dat het spel niet kent."},
      {"level 1.5", Changed([](Json& d) { d["places"][0]["level"] = 1.5; }),
       "Plaats 1 (De Meerkoet) heeft een level dat het spel niet kent."},
      {"a name twice", Changed([](Json& d) { d["places"][2]["name"] = "de meerkoet"; }),
       "De naam de meerkoet staat twee keer in de lijst."},
      {"huge input", std::string(PlaceList::kMaxDocumentBytes + 1, ' '),
       "Het bestand is te groot voor een lijst (257 KB; een lijst is hoogstens 256 KB)."},
  };
  for (const Case& c : cases) {
    const ListReading reading = ReadPlaceList(c.text, kMap);
    EXPECT_FALSE(reading) << c.what;
    EXPECT_EQ(reading.reason, c.reason) << c.what;
  }
}

TEST(PlaceListReader, ReadsTheListsItWritesAndWhatItMayLeaveOut) {
  const ListReading whole = ReadPlaceList(Good(), kMap);
  ASSERT_TRUE(whole) << whole.reason;
  EXPECT_EQ(*whole.list, ClassList());
  EXPECT_TRUE(whole.reason.empty());
  // Without size and level a place is large and asked in levels one and two; members the
  // format does not know are passed over; names and the title lose their blanks.
  const ListReading lean = ReadPlaceList(Changed([](Json& d) {
                                           d["places"][0].erase("size");
                                           d["places"][0].erase("level");
                                           d["places"][0]["name"] = "  De Meerkoet ";
                                           d["places"][0]["colour"] = "red";
                                           d["title"] = " Groep 8 De Meerkoet ";
                                           d["school"] = "De Meerkoet";
                                         }),
                                         kMap);
  ASSERT_TRUE(lean) << lean.reason;
  EXPECT_EQ(lean.list->places[0],
            (SharedPlace{"De Meerkoet", MarkerType::PLACE, {31.234567f, 101.987654f}, MarkerSize::L, 1}));
  EXPECT_EQ(lean.list->title, "Groep 8 De Meerkoet");
  const ListReading untitled = ReadPlaceList(Changed([](Json& d) { d.erase("title"); }), kMap);
  ASSERT_TRUE(untitled);
  EXPECT_EQ(untitled.list->title, "");
}

TEST(PlaceListReader, AListForAnotherWorldIsRefusedWhereOneWorldIsOpen) {
  const ListReading reading = ReadPlaceList(Good(), kMap, QuestionName::WAAR_GRONINGEN);
  EXPECT_FALSE(reading);
  EXPECT_EQ(reading.reason, "Deze lijst is voor Friesland, niet voor Groningen.");
  EXPECT_TRUE(ReadPlaceList(Good(), kMap, QuestionName::WAAR_FRIESLAND));
}
