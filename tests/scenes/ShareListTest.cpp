// Edit mode's lists of places in the real game scene: "Delen" writes the world's own places
// as a file beside the stores and makes the link, "Lijst openen" reads a link, a typed path,
// a dropped or a picked file, previews and adds on confirmation, and refuses what is damaged
// or foreign with its reason, changing nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "components/edit/UIListMenu.h"
#include "engine/core/HostExchange.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/FileOps.h"
#include "engine/ui/FocusSystem.h"
#include "rules/share/PlaceListFile.h"
#include "rules/share/PlaceListLink.h"
#include "rules/share/PlaceListMerge.h"
#include "scenes/EditModeFixture.h"

namespace {

struct ShareList : EditMode {
  HostExchange& Exchange() { return *engine->GetSystem<HostExchange>(); }
  UIListMenu& Lists() { return *Object("UIListMenu").GetComponent<UIListMenu>(); }
  std::string Message() { return TextOf("ListMessage").text; }
  bool Confirming() { return Object("ListConfirm").activeInHierarchy(); }

  void TypeInto(const std::string& field, const std::string& text) {
    TapUI(Object(field));
    Step();
    Type(text);
    Step();
  }
  // A new place of the player's own, made as a player makes one: found nowhere, confirmed.
  void MakePlace(const std::string& name) {
    Search(name);
    Tap("ConfirmButton");
  }

  // Friesland's class list: a new place, a lake and a place the map has already.
  static PlaceList ClassList() {
    PlaceList list;
    list.world = QuestionName::WAAR_FRIESLAND;
    list.title = "Groep 8 De Meerkoet";
    list.places = {{"De Meerkoet", MarkerType::PLACE, {31.234567f, 101.987654f}, MarkerSize::M, 1},
                   {"Fûgelmar", MarkerType::WATER, {-12.1f, 88.3f}, MarkerSize::S, 2},
                   {"Dokkum", MarkerType::PLACE, {40, 120}, MarkerSize::L, 1}};
    return list;
  }
  std::string WriteListFile(const PlaceList& list) {
    const PlaceListFile::Written written = PlaceListFile::Write(FileOps::System(), data.Path(), list);
    EXPECT_TRUE(written.ok) << written.message;
    return written.path;
  }
};

// Keys alone: Tab reaches "Lijsten" in the header, Enter opens the lists, Tab reaches their
// buttons and Enter shares; a browser's screen reader is told of the same buttons. Tab
// reaches the open field too: a list is opened by typing (or pasting) and Enter.
TEST_F(ShareList, TheListsAreReachedAndPressedByKeysAndMirrored) {
  WriteListFile(ClassList());
  OpenEdit({3, 1});
  FocusSystem& focus = *engine->GetSystem<FocusSystem>();
  focus.setMirrored(true);
  auto tabTo = [&](const std::string& name) {
    for (int i = 0; i < 40; ++i) {
      if (UI::Button* b = focus.focused(); b && focus.ringShown() && b->gameObject().name == name)
        return true;
      inject->PressKey(Key::Tab);
    }
    return false;
  };
  ASSERT_TRUE(tabTo("ListButton"));
  inject->PressKey(Key::Enter);
  Step(2);
  ASSERT_TRUE(Object("UIListMenu").activeSelf());
  ASSERT_TRUE(tabTo("ShareButton"));
  EXPECT_TRUE(tabTo("OpenListButton"));
  std::vector<std::string> names;
  for (const AccessibleControl& c : focus.controls()) names.push_back(c.name);
  for (const char* caption : {"Lijsten", "Delen", "Lijst openen"})
    EXPECT_NE(std::find(names.begin(), names.end(), caption), names.end()) << caption;
  ASSERT_TRUE(tabTo("ShareButton"));
  inject->PressKey(Key::Enter);
  Step(2);
  EXPECT_EQ(Message().rfind("Friesland heeft nog geen eigen plaatsen", 0), 0u) << Message();

  UI::InputField* field = Lists().openField;
  for (int i = 0; i < 40 && focus.focusedField() != field; ++i) inject->PressKey(Key::Tab);
  ASSERT_EQ(focus.focusedField(), field);
  EXPECT_TRUE(field->isFocused()) << "reached by Tab, the field types";
  inject->Type("lijst-friesland-groep-8-de-meerkoet.json");
  inject->PressKey(Key::Enter);
  Step();
  EXPECT_EQ(Message().rfind("3 plaatsen voor Friesland van 'Groep 8 De Meerkoet'.", 0), 0u) << Message();
  EXPECT_TRUE(Confirming());
}

TEST_F(ShareList, DelenWritesTheFileBesideTheStoresAndPutsTheLinkOnTheClipboard) {
  OpenEdit({3, 1});
  Tap("ListButton");
  EXPECT_TRUE(Object("UIListMenu").activeSelf());
  EXPECT_FALSE(Object("UIEditMenu").activeSelf());
  Tap("ShareButton");
  EXPECT_EQ(Message(),
            "Friesland heeft nog geen eigen plaatsen om te delen. Maak ze eerst: tik op Zoek en typ een "
            "nieuwe naam.");
  EXPECT_FALSE(Object("CopyLinkButton").activeSelf());

  Tap("EditMenuButton");
  MakePlace("De Meerkoet");
  const Vector3 point = Place("De Meerkoet").transform().position();
  Exchange().abilities.clipboard = true;
  Tap("ListButton");
  TypeInto("ListTitleField", "Groep 8 De Meerkoet");
  Tap("ShareButton");

  const std::string path = DataFolder::File("lijst-friesland-groep-8-de-meerkoet.json");
  const ListReading file = PlaceListFile::Open(FileOps::System(), path, Lists().bounds);
  ASSERT_TRUE(file) << file.reason;
  ASSERT_EQ(file.list->places.size(), 1u);
  EXPECT_EQ(file.list->title, "Groep 8 De Meerkoet");
  EXPECT_EQ(file.list->places[0].name, "De Meerkoet");
  EXPECT_EQ(file.list->places[0].point.x, point.x);
  EXPECT_EQ(file.list->places[0].point.y, point.y);
  // The folder and the name on lines of their own: a path breaks nowhere else.
  const std::string shared = "1 plaats voor Friesland van 'Groep 8 De Meerkoet'. De lijst staat in\n" +
                             data.Path() + "/\nlijst-friesland-groep-8-de-meerkoet.json" +
                             "\nDe link hoort achter het adres van het spel.";
  EXPECT_EQ(Message(), shared);

  // The link carries the same list, and goes to the clipboard; the message follows its answer.
  const std::string link = Lists().link();
  EXPECT_EQ(link, PlaceListLink::Fragment(*file.list));
  EXPECT_EQ(Exchange().TakeAsks().copy, link);
  EXPECT_EQ(TextOf("ListLink").text.substr(0, 20), link.substr(0, 20));
  EXPECT_TRUE(Object("CopyLinkButton").activeSelf());
  Exchange().CopyAnswered(true);
  Step();
  EXPECT_EQ(Message(), shared + "\nDe link staat op het klembord.");

  // In the browser: a download and the page's own address.
  Exchange().abilities.downloads = true;
  Exchange().pageAddress = "https://school.example/topo/";
  Tap("ShareButton");
  const HostExchange::Asks asks = Exchange().TakeAsks();
  ASSERT_EQ(asks.offers.size(), 1u);
  EXPECT_EQ(asks.offers[0].first, "lijst-friesland-groep-8-de-meerkoet.json");
  EXPECT_EQ(asks.offers[0].second, PlaceListText(*file.list, true));
  EXPECT_EQ(asks.copy, "https://school.example/topo/" + link);
  Exchange().CopyAnswered(false);
  Step();
  EXPECT_EQ(Message(),
            "1 plaats voor Friesland van 'Groep 8 De Meerkoet'. De lijst is gedownload als "
            "lijst-friesland-groep-8-de-meerkoet.json.\nDe link kon niet op het klembord.");
}

TEST_F(ShareList, OpeningAListPreviewsItAndAddsItsPlacesOnConfirmation) {
  const PlaceList list = ClassList();
  WriteListFile(list);
  OpenEdit({3, 1});
  Tap("ListButton");
  // A bare file name is one beside the stores, where "Delen" puts lists.
  TypeInto("ListOpenField", "lijst-friesland-groep-8-de-meerkoet.json");
  Enter();
  Step();
  EXPECT_EQ(Message(),
            "3 plaatsen voor Friesland van 'Groep 8 De Meerkoet'. 2 nieuw, 1 staat er al.\nToevoegen? Het is "
            "een wijziging: bij Klaar kies je of je hem bewaart.");
  ASSERT_TRUE(Confirming());
  EXPECT_TRUE(Records().empty()) << "nothing before the confirmation";

  Tap("AddListButton");
  EXPECT_EQ(Message(), "2 plaatsen toegevoegd aan Friesland.");
  EXPECT_FALSE(Confirming());
  ASSERT_EQ(Records().size(), 2u);
  for (const SharedPlace& place : {list.places[0], list.places[1]}) {
    MarkerControl* marker = Marker(place.name);
    ASSERT_NE(marker, nullptr) << place.name;
    EXPECT_TRUE(marker->gameObject().activeSelf());
    EXPECT_TRUE(marker->editManager.Is(edit)) << "ready to edit";
    EXPECT_EQ(marker->type, place.kind);
    EXPECT_EQ(marker->transform().position().x, place.point.x);
    EXPECT_EQ(marker->transform().position().y, place.point.y);
    EXPECT_NE(edit->questionnaire()->FindQuestionByMarkerNameInAllQuestions(place.name), nullptr)
        << "asked from now on";
  }

  // The same list again adds nothing.
  Tap("OpenListButton");
  EXPECT_EQ(Message(), "3 plaatsen voor Friesland van 'Groep 8 De Meerkoet'. Die staan er allemaal al.");
  EXPECT_FALSE(Confirming());

  // Added places are edits: leaving without keeping them takes them away.
  Tap("ExitButton");
  TapUI(Object("DiscardButton"));
  EXPECT_TRUE(Records().empty());
}

TEST_F(ShareList, DamagedOrForeignListsAreRefusedWithTheirReasonAndChangeNothing) {
  PlaceList groningen = ClassList();
  groningen.world = QuestionName::WAAR_GRONINGEN;
  groningen.title = "Andere klas";
  const std::string foreign = WriteListFile(groningen);
  const std::string link = PlaceListLink::Fragment(ClassList());
  ASSERT_TRUE(AtomicFile::Write(FileOps::System(), data.Path() + "/kapot.json",
                                PlaceListText(ClassList(), true).substr(0, 200))
                  .ok());
  OpenEdit({3, 1});
  MakePlace("Oude Haven");
  const std::vector<QuestionMark> before = Records();
  Tap("ListButton");
  struct Case {
    const char* typed;
    std::string text;
    std::string reason;
  } cases[] = {
      {"a cut link", link.substr(0, link.size() - 12),
       "De link is niet compleet: kopieer hem opnieuw, helemaal."},
      {"another world's file", foreign, "Deze lijst is voor Groningen, niet voor Friesland."},
      {"a cut file", "kapot.json", "De lijst is niet compleet: het bestand is afgebroken of beschadigd."},
      {"no file", "/nergens/lijst.json", "Het bestand /nergens/lijst.json is er niet."},
      {"a page without a list", "https://school.example/topo/", "In deze link staat geen lijst."},
  };
  for (const Case& c : cases) {
    Lists().openField->SetTextWithoutNotify("");
    TypeInto("ListOpenField", c.text);
    Tap("OpenListButton");
    EXPECT_EQ(Message(), c.reason) << c.typed;
    EXPECT_FALSE(Confirming()) << c.typed;
  }
  // A page reads no paths: it points at its picker.
  Exchange().abilities.filePicker = true;
  Lists().openField->SetTextWithoutNotify("");
  TypeInto("ListOpenField", "lijst-friesland.json");
  Tap("OpenListButton");
  EXPECT_EQ(Message(), "Dit is geen link met een lijst. Een bestand open je met Kies bestand.");
  EXPECT_EQ(Records(), before);
}

TEST_F(ShareList, AFileDroppedOrPickedAndTheLinkThePageOpenedWithOpenTheLists) {
  // The link the page opened with waits for its scene.
  Exchange().Arrive({HostExchange::Arrival::Kind::Link, "",
                     "https://school.example/topo/" + PlaceListLink::Fragment(ClassList())},
                    true);
  OpenEdit({3, 1});
  EXPECT_TRUE(Object("UIListMenu").activeSelf());
  EXPECT_TRUE(Confirming());
  EXPECT_EQ(Message().substr(0, 51), "3 plaatsen voor Friesland van 'Groep 8 De Meerkoet'");
  Tap("CancelListButton");
  EXPECT_EQ(Message(), "Niets toegevoegd.");
  EXPECT_TRUE(Records().empty());

  // A file dropped on the window while the edit menu is up.
  Tap("EditMenuButton");
  Exchange().Arrive({HostExchange::Arrival::Kind::DroppedFile, WriteListFile(ClassList()), ""});
  Step();
  EXPECT_TRUE(Object("UIListMenu").activeSelf());
  EXPECT_TRUE(Confirming());
  // A picked file comes with its text; a damaged one is refused.
  Exchange().Arrive({HostExchange::Arrival::Kind::PickedFile, "lijst.json",
                     PlaceListText(ClassList(), true).substr(0, 120)});
  Step();
  EXPECT_EQ(Message(), "De lijst is niet compleet: het bestand is afgebroken of beschadigd.");
  EXPECT_FALSE(Confirming());
  Exchange().Arrive(
      {HostExchange::Arrival::Kind::PickedFile, "lijst.json", PlaceListText(ClassList(), true)});
  Step();
  Tap("AddListButton");
  EXPECT_EQ(Records().size(), 2u);
  // Nothing taken is kept for later: a file dropped where no lists open is let go.
  Exchange().Arrive({HostExchange::Arrival::Kind::DroppedFile, "/ergens.json", ""});
  Tap("ExitButton");
  Step(3);
  EXPECT_FALSE(Exchange().HasArrival());
}

}  // namespace
