// Edits reach the store's file as they are confirmed, and a session that no decision closed
// (the program ended in edit mode) is asked about once at the next start.
#include <gtest/gtest.h>

#include "components/menu/MenuFunctions.h"
#include "components/menu/UIUnfinishedEdits.h"
#include "rules/edit/EditSession.h"
#include "scenes/MenuFixture.h"

namespace {

struct EditSessions : MenuPlay {
  const std::string kAsked =
      "Je vorige wijzigingen aan Friesland zijn niet afgesloten: bewaren of niet bewaren?";

  // A new place of that name on the map, confirmed; its position as confirmed.
  Vector3 MakePlace(const std::string& name) {
    Search(name);
    EXPECT_NE(Marker(name), nullptr) << name;
    Tap("PositionButton");
    Wait(2.2f);  // the camera's move to the new place
    const Vector3 world = WorldAt(FreeMapPoint());
    inject->Tap(FreeMapPoint());
    Step();
    Tap("ConfirmButton");
    return world;
  }
  // The names in the questions document as the file holds it now.
  std::vector<std::string> NamesInFile() {
    FilePrefs file = Stored();
    const std::string text = file.GetString("friesland-questions.json");
    std::vector<std::string> names;
    for (const QuestionMark& m : JsonDocument::FromJson<QuestionMark>(text)) names.push_back(m.name);
    return names;
  }
  bool MarkedOpenInFile() { return Stored().GetBool(EditSession::MarkKey("friesland-questions"), false); }
  GameObject& Question() { return Object("Unfinishedlayer"); }
  bool Asking() { return Question().activeInHierarchy(); }
  std::string QuestionText() { return Object("UnfinishedText").GetComponent<UI::Text>()->text; }
  void Escape() {
    inject->PressKey(Key::Escape);
    Step(2);
  }
};

}  // namespace

TEST_F(EditSessions, AConfirmedEditIsInTheFileAtOnceAndAnUnclosedSessionIsAskedAboutAtTheNextStart) {
  EnterEditMode(3);
  const Vector3 spot = MakePlace("Oude Haven");
  EXPECT_EQ(NamesInFile(), std::vector<std::string>{"Oude Haven"}) << "written when confirmed";
  EXPECT_TRUE(MarkedOpenInFile());

  Restart();  // the program ends in edit mode: no decision
  OpenMenu();
  ASSERT_TRUE(Asking());
  EXPECT_EQ(QuestionText(), kAsked);
  ASSERT_TRUE(Record("Oude Haven").has_value()) << "the confirmed edit stands until the answer";
  EXPECT_NEAR(Record("Oude Haven")->pos.x, spot.x, 0.01f);
  TapUI(Object("UnfinishedNo"));
  Step();
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(Records().empty()) << "put back as before the session";
  EXPECT_TRUE(NamesInFile().empty());
  EXPECT_FALSE(MarkedOpenInFile());

  Restart();
  OpenMenu();
  EXPECT_FALSE(Asking()) << "asked once";
}

TEST_F(EditSessions, KeptEscapedAndPutOffSessions) {
  // Kept by the answer to the question.
  EnterEditMode(3);
  MakePlace("Oude Haven");
  Restart();
  OpenMenu();
  ASSERT_TRUE(Asking());
  TapUI(Object("UnfinishedYes"));
  Step();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(NamesInFile(), std::vector<std::string>{"Oude Haven"});
  EXPECT_FALSE(MarkedOpenInFile());

  // Left by the escape key: at once, the edits kept.
  EnterEditMode(3);
  MakePlace("Nieuwe Haven");
  Escape();
  ASSERT_TRUE(WaitForScene("Menu"));
  EXPECT_FALSE(MarkedOpenInFile());
  Restart();
  OpenMenu();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"Oude Haven", "Nieuwe Haven"}));

  // Put off with the escape key: not asked again this run, the menu stays; the next edit
  // session of the world goes on from the earlier one's start.
  EnterEditMode(3);
  MakePlace("Verre Haven");
  Restart();
  OpenMenu();
  ASSERT_TRUE(Asking());
  const QuitRequest& quit = engine->AddSystem<QuitRequest>();
  Escape();
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(quit.requested) << "the escape key answered the question, it did not quit";
  EXPECT_TRUE(Shown(Menu().uiMainMenu));
  OpenMenu();
  EXPECT_FALSE(Asking());
  EnterEditMode(3);
  MakePlace("Laatste Haven");
  Leave("DiscardButton");
  EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"Oude Haven", "Nieuwe Haven"}))
      << "both sessions' places put back";
  EXPECT_FALSE(MarkedOpenInFile());
}
