// The road of one edit: Friesland's map opened in edit mode from the menu, a new place made,
// moved, resized and renamed, kept, found in a play after the program starts again, deleted
// and brought back by leaving without keeping. Through the real input path and the real
// store file.
#include <gtest/gtest.h>

#include "engine/prefs/FilePrefs.h"
#include "scenes/MenuFixture.h"

namespace {

struct EditRoad : MenuPlay {};

TEST_F(EditRoad, ANewPlaceIsMadeKeptPlayedDeletedAndBroughtBack) {
  EnterEditMode(3);
  ASSERT_TRUE(level->IsEditMode());
  EXPECT_EQ(level->level()->id.ToString(), "3,1");

  Search("Oude Haven");
  MarkerControl* haven = Marker("Oude Haven");
  ASSERT_NE(haven, nullptr);
  Tap("PositionButton");
  Wait(2.2f);  // the camera's move to the new place: the spot is taken where it rests
  const Vector2 spot = FreeMapPoint();
  const Vector3 world = WorldAt(spot);
  inject->Tap(spot);
  Step();
  ExpectLine("Nieuwe plaats. Oké?", 0);
  Tap("BiggerButton");
  Tap("BiggerButton");
  EXPECT_EQ(haven->size, MarkerSize::XL) << "from M two steps up";
  Tap("ConfirmButton");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].size, MarkerSize::XL);
  EXPECT_NEAR(Records()[0].pos.x, world.x, 0.01f);
  EXPECT_NEAR(Records()[0].pos.y, world.y, 0.01f);

  TapPlace(*haven);
  Tap("SelectedButton");
  Tap("SelectedButton");
  ASSERT_EQ(Line(), "Plaatsnaam wijzigen?");
  Type(" Noord");
  Enter();
  EXPECT_EQ(Line(), "De naam is nu Oude Haven Noord.");
  Tap("ConfirmButton");
  Leave("KeepButton");
  Step(2);
  EXPECT_TRUE(Shown(Menu().uiWorldMenu)) << "back at the world menu";
  EXPECT_EQ(Carousel().currentPosition(), 3);

  Restart();
  Open({3, 1});
  MarkerControl* played = Marker("oude haven noord");
  ASSERT_NE(played, nullptr) << "the kept place is on the map of the next run";
  EXPECT_EQ(played->mapName, MapName::CUSTOM);
  EXPECT_NEAR(played->transform().position().x, world.x, 0.01f);
  EXPECT_EQ(played->size, MarkerSize::XL);
  Start();
  bool asked = false;
  while (WaitForQuestion() && !HasFatalFailure()) {
    MarkerControl* answer = AskedMarker();
    ASSERT_NE(answer, nullptr) << Asked()->name;
    const bool isHaven = Asked()->name == "Oude Haven Noord";
    if (isHaven) {
      asked = true;
      EXPECT_EQ(Panel("UIQuestions").mainText->text, "Waar is de plaats Oude Haven Noord?");
      EXPECT_EQ(answer, played);
    }
    TapPlace(*answer);
    if (isHaven) {
      EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.");
    }
  }
  EXPECT_TRUE(asked) << "the new place is asked in world 3 level 1";

  EnterEditMode(3);
  MarkerControl* again = Marker("oude haven noord");
  ASSERT_NE(again, nullptr);
  TapPlace(*again);
  Tap("DeleteButton");
  Tap("ConfirmButton");
  EXPECT_EQ(Line(), "Oude Haven Noord is verwijderd.");
  EXPECT_TRUE(Records().empty());
  Leave("DiscardButton");
  FilePrefs::UseDataFolder(data.Path());
  ASSERT_EQ(Records().size(), 1u) << "discarding brings it back, in the file too";
  EXPECT_EQ(Records()[0].name, "Oude Haven Noord");
}

}  // namespace
