// Edit mode in the real game scene: Friesland's map opened for editing and worked as a
// player works it, by taps on the edit buttons and the markers, typing and the enter key.
#include <gtest/gtest.h>

#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "components/menu/UILine.h"
#include "components/menu/UIMainMenu.h"
#include "components/menu/UIOnOff.h"
#include "components/menu/UISelectMenu.h"
#include "components/menu/WorldSwipeMenu.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "rules/edit/MarkerMark.h"
#include "rules/level/Levels.h"
#include "scenes/EditModeFixture.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneKit.h"

namespace {

using SceneKit::UiSprite;

TEST_F(EditMode, StartsWithTheEditScreenEveryPlaceAndABackup) {
  JsonFile::WriteList<QuestionMark>({QuestionMark("Mijn plek", MapName::CUSTOM)}, "friesland-questions");
  OpenEdit({3, 1});
  EXPECT_TRUE(level->IsEditMode());
  EXPECT_FALSE(quiz->enabled());
  EXPECT_FALSE(Object("UIHeader").activeSelf()) << "the play header belongs to play mode";
  EXPECT_TRUE(Object("UIHeaderEdit").activeSelf());
  EXPECT_EQ(TextOf("EditLevelName").text, "Friesland");
  EXPECT_TRUE(Object("UIEditMenu").activeSelf());
  EXPECT_FALSE(Object("UIStartPlay").activeSelf());
  EXPECT_FALSE(Object("InputField").activeSelf());
  EXPECT_FALSE(Object("MapTapSurface").activeSelf());
  EXPECT_EQ(Line(), "Bewerken");
  EXPECT_NEAR(LineSeconds(), 10 - 2.2f, 0.05f);
  Wait(8);
  EXPECT_EQ(Line(), "");
  EXPECT_EQ(JsonFile::Read("friesland-questions.backup"), JsonFile::Read("friesland-questions"));

  // Every place of the questionnaire is up, prepared for editing, with its difficulty badge.
  int markers = 0;
  for (const Ref<MarkerControl>& ref : quiz->mapMarkers()) {
    if (!ref || !ref->gameObject().activeSelf()) continue;
    ++markers;
    EXPECT_TRUE(ref->editManager.Is(edit)) << ref->gameObject().name;
    EXPECT_TRUE(ref->inplay()) << ref->gameObject().name;
  }
  EXPECT_GE(markers, 38);
  MarkerControl& dokkum = Place("dokkum");
  ASSERT_TRUE(dokkum.markernumber);
  EXPECT_TRUE(dokkum.markernumber->gameObject().activeSelf());
  EXPECT_EQ(dokkum.markernumber->GetComponent<SpriteRenderer>()->sprite, UiSprite("badge_2"));
  EXPECT_EQ(Place("sneek").markernumber->GetComponent<SpriteRenderer>()->sprite, UiSprite("badge_1"));
  // Nothing selected: the changes are off.
  for (const char* button : {"PositionButton", "SmallerButton", "BiggerButton", "TypeButton", "DeleteButton"})
    EXPECT_FALSE(Interactable(button)) << button;
}

TEST_F(EditMode, TappingSelectsAndTappingAnotherSavesTheFirst) {
  OpenEdit({3, 1});
  MarkerControl& dokkum = Place("dokkum");
  TapPlace(dokkum);
  EXPECT_EQ(edit->selectedMarker(), &dokkum);
  EXPECT_EQ(SelectedLabel(), "Dokkum");
  EXPECT_EQ(Line(), "");
  for (const char* button : {"PositionButton", "SmallerButton", "BiggerButton", "TypeButton"})
    EXPECT_TRUE(Interactable(button)) << button;
  EXPECT_FALSE(Interactable("DeleteButton")) << "built-in places cannot be deleted";
  EXPECT_FALSE(edit->IsEditsChanged());

  TapPlace(dokkum);  // again: nothing happens
  Step();
  EXPECT_EQ(edit->selectedMarker(), &dokkum);
  EXPECT_TRUE(Records().empty());

  MarkerControl& sneek = Place("sneek");
  TapPlace(sneek);
  EXPECT_EQ(edit->selectedMarker(), &sneek);
  EXPECT_EQ(SelectedLabel(), "Sneek");
  ASSERT_EQ(Records().size(), 1u) << "the unchanged Dokkum is saved on leaving it";
  EXPECT_EQ(Records()[0].name, "Dokkum");
  EXPECT_EQ(Records()[0].marker, "dokkum");
  EXPECT_EQ(Records()[0].level, 2);
  EXPECT_EQ(Records()[0].pos, dokkum.transform().position());
  EXPECT_TRUE(edit->IsEditsChanged());

  Tap("CancelButton");
  ExpectLine("Geannuleerd.", 2);
  EXPECT_EQ(edit->selectedMarker(), nullptr);
  EXPECT_EQ(SelectedLabel(), "");
  EXPECT_TRUE(Object("Hint").activeSelf());
}

TEST_F(EditMode, SearchFindsAPlaceInAnyCaseAndAsksForTwoLetters) {
  OpenEdit({3, 1});
  Tap("SearchButton");
  ExpectLine("Zoek een plaats of maak een nieuwe.", 0);
  EXPECT_TRUE(Object("InputField").activeSelf());
  Type("h");
  Enter();
  ExpectLine("Te weinig letters.", 3);
  EXPECT_TRUE(Object("InputField").activeSelf()) << "the field opens again";
  EXPECT_TRUE(edit->inputField->isFocused()) << "and typing goes on in it";
  Type("ARLINGEN");
  Enter();
  MarkerControl& harlingen = Place("harlingen");
  EXPECT_FALSE(Object("InputField").activeSelf());
  ExpectLine("Gevonden.", 5);
  EXPECT_EQ(edit->selectedMarker(), &harlingen);
  EXPECT_EQ(SelectedLabel(), "harlingen");
  Wait(2.2f);  // the camera moves to it
  CameraHandler* camera = Camera::main(*engine)->GetComponent<CameraHandler>();
  EXPECT_NEAR(camera->aim().x, camera->ClampToCanvas(harlingen.transform().position().xy()).x, 0.5f);

  // Cancel while the field is open only closes it; the selection stays.
  Tap("SearchButton");
  Tap("CancelButton");
  EXPECT_FALSE(Object("InputField").activeSelf());
  EXPECT_EQ(edit->selectedMarker(), &harlingen);
}

TEST_F(EditMode, ANewPlaceStandsAtTheMapsFocusUntilConfirmedOrCancelled) {
  OpenEdit({3, 1});
  Search("Oude Haven");
  MarkerControl* made = Marker("Oude Haven");
  ASSERT_NE(made, nullptr);
  ExpectLine("Nieuwe plaats. Tik op x om te annuleren.", 5);
  EXPECT_EQ(made->mapName, MapName::CUSTOM);
  EXPECT_TRUE(made->customizedMarker);
  EXPECT_TRUE(made->gameObject().activeSelf());
  EXPECT_EQ(made->transform().position(), level->levelMap()->GetMapFocusPosition());
  EXPECT_EQ(SelectedLabel(), "Oude Haven");
  Tap("CancelButton");
  EXPECT_FALSE(made->gameObject().activeSelf()) << "cancelled, it is hidden";
  EXPECT_TRUE(Records().empty()) << "and nothing is written";

  Search("Kleine Haven");
  MarkerControl& small = Place("Kleine Haven");
  Tap("SelectedButton");
  ExpectLine("Plaats onbekend.", 5);
  Tap("ConfirmButton");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].name, "Kleine Haven");
  EXPECT_EQ(Records()[0].marker, "custom");
  EXPECT_EQ(Records()[0].level, 1);
  ExpectLine("\"Waar is de plaats Kleine Haven?\"", 5);
  EXPECT_EQ(edit->selectedMarker(), nullptr);
  EXPECT_NE(edit->questionnaire()->FindQuestionByMarkerNameInAllQuestions("kleine haven"), nullptr)
      << "the questionnaire knows it at once";
  EXPECT_TRUE(small.markernumber->gameObject().activeSelf());

  // Selected again it can be deleted; the delete waits for the v.
  TapPlace(small);
  EXPECT_TRUE(Interactable("DeleteButton"));
  Tap("DeleteButton");
  ExpectLine("Kleine Haven verwijderen?", 5);
  Tap("CancelButton");
  ExpectLine("Niet verwijderd.", 5);
  EXPECT_EQ(edit->selectedMarker(), &small);
  Tap("DeleteButton");
  Tap("ConfirmButton");
  ExpectLine("Kleine Haven is verwijderd.", 5);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(Marker("Kleine Haven"), nullptr);
  EXPECT_EQ(edit->selectedMarker(), nullptr);
  EXPECT_EQ(edit->questionnaire()->FindQuestionByMarkerNameInAllQuestions("kleine haven"), nullptr)
      << "a try-out never asks for it";

  // A place whose record is gone already still goes from the map, with a word about it.
  Search("Derde Haven");
  Tap("ConfirmButton");
  TapPlace(Place("Derde Haven"));
  JsonFile::WriteList<QuestionMark>({}, file);
  Tap("DeleteButton");
  Tap("ConfirmButton");
  ExpectLine("Derde Haven kon niet helemaal worden verwijderd.", 5);
  EXPECT_EQ(Marker("Derde Haven"), nullptr);
}

TEST_F(EditMode, SizeAndTypeStepWithTheirMessagesAndCancelPutsThemBack) {
  OpenEdit({3, 1});
  MarkerControl& sneek = Place("sneek");
  const MarkerSize size = sneek.size;
  const Vector3 scale = sneek.transform().localScale;
  TapPlace(sneek);
  for (int i = 0; i < 5; ++i) Tap("BiggerButton");
  EXPECT_EQ(sneek.size, MarkerSize::XL) << "without looping XL stays";
  ExpectLine("Aangepast naar XL.", 5);
  EXPECT_EQ(sneek.transform().localScale,
            MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize::XL, MarkerType::PLACE));
  for (int i = 0; i < 5; ++i) Tap("SmallerButton");
  EXPECT_EQ(sneek.size, MarkerSize::S);
  ExpectLine("Aangepast naar S.", 5);

  Tap("TypeButton");
  EXPECT_EQ(sneek.type, MarkerType::WATER);
  ExpectLine("Aangepast naar water.", 5);
  Tap("TypeButton");
  EXPECT_EQ(sneek.type, MarkerType::REGION);
  ExpectLine("Aangepast naar regio.", 5);
  EXPECT_EQ(sneek.transform().localScale,
            MarkerMark::GetMarkerScaleBySizeAndType(MarkerSize::S, MarkerType::REGION));
  Tap("TypeButton");
  EXPECT_EQ(sneek.type, MarkerType::PLACE);
  ExpectLine("Aangepast naar plaats.", 5);
  Tap("TypeButton");

  Tap("CancelButton");
  EXPECT_EQ(sneek.size, size);
  EXPECT_EQ(sneek.type, MarkerType::PLACE);
  EXPECT_EQ(sneek.transform().localScale, scale);
  EXPECT_TRUE(Records().empty());
}

TEST_F(EditMode, MovingByPointingAtTheMap) {
  OpenEdit({3, 1});
  MarkerControl& joure = Place("joure");
  const Vector3 before = joure.transform().position();
  TapPlace(joure);
  Tap("PositionButton");
  ExpectLine("Wijs de nieuwe plek aan.", 5);
  EXPECT_TRUE(Object("MapTapSurface").activeSelf());
  const Vector2 at = FreeMapPoint();
  const Vector3 world = WorldAt(at);
  inject->Tap(at);
  Step();
  EXPECT_NEAR(joure.transform().position().x, world.x, 0.01f);
  EXPECT_NEAR(joure.transform().position().y, world.y, 0.01f);
  ExpectLine("Nieuwe plaats. Oké?", 0);
  EXPECT_FALSE(Object("MapTapSurface").activeSelf());
  EXPECT_TRUE(Records().empty()) << "stored only when saved";

  // A second tap on the button while it waits ends the wait.
  Tap("PositionButton");
  Tap("PositionButton");
  ExpectLine("Geannuleerd.", 0);
  EXPECT_FALSE(Object("MapTapSurface").activeSelf());

  Tap("ConfirmButton");
  ASSERT_TRUE(Record("Joure").has_value());
  EXPECT_EQ(Record("Joure")->pos, joure.transform().position());
  EXPECT_NE(Record("Joure")->pos, before);
  ExpectLine("\"Waar is de plaats Joure?\"", 5);
}

TEST_F(EditMode, ThePadlockLetsBuiltInPlacesBeDraggedOnlyWhenOpen) {
  OpenEdit({3, 1});
  auto* locker = Find("EditLocker")->GetComponent<EditLocker>();
  MarkerControl& wolvega = Place("wolvega");
  const Vector3 before = wolvega.transform().position();
  inject->Drag(CentreOf(wolvega), CentreOf(wolvega) + Vector2{60, 40}, 8);
  EXPECT_EQ(wolvega.transform().position(), before) << "the closed lock holds it (the map pans instead)";

  Tap("LockButton");
  ExpectLine("Tik nog twee keer op het slot om ook de vaste plaatsen te verplaatsen.", 5);
  EXPECT_TRUE(locker->editLocked);
  Tap("LockButton");
  EXPECT_TRUE(locker->editLocked);
  EXPECT_EQ(locker->lockIcon->color, Color::red());
  Tap("LockButton");
  EXPECT_FALSE(locker->editLocked);
  EXPECT_EQ(locker->lockIcon->color, Color::green());
  EXPECT_EQ(locker->lockIcon->sprite, UiSprite("lock_open"));

  CameraHandler* camera = Camera::main(*engine)->GetComponent<CameraHandler>();
  const Vector2 view = camera->aim();
  const Vector2 from = CentreOf(wolvega);
  inject->Drag(from, from + Vector2{60, 40}, 8);
  const Vector3 dropped = wolvega.transform().position();
  EXPECT_NE(dropped, before);
  EXPECT_EQ(camera->aim(), view) << "the map stays put under the drag";
  EXPECT_EQ(edit->selectedMarker(), &wolvega) << "the dragged place is the selection";
  EXPECT_EQ(SelectedLabel(), "Wolvega");
  Tap("CancelButton");
  EXPECT_EQ(wolvega.transform().position(), before) << "cancel puts it back";

  inject->Drag(from, from + Vector2{60, 40}, 8);
  Tap("ConfirmButton");
  ASSERT_TRUE(Record("Wolvega").has_value());
  EXPECT_EQ(Record("Wolvega")->pos, wolvega.transform().position());

  Tap("LockButton");
  EXPECT_TRUE(locker->editLocked) << "the fourth tap locks again";
}

TEST_F(EditMode, RenameIsOfferedForACustomPlaceAtTheSecondTapOnItsName) {
  OpenEdit({3, 1});
  Search("Oude Haven");
  Tap("ConfirmButton");
  MarkerControl& haven = Place("Oude Haven");
  TapPlace(haven);
  Tap("SelectedButton");
  ExpectLine("\"Waar is de plaats Oude Haven?\"", 5);
  Tap("SelectedButton");
  ExpectLine("Plaatsnaam wijzigen?", 5);
  ASSERT_TRUE(Object("InputField").activeSelf());
  EXPECT_EQ(edit->inputField->text(), "Oude Haven");
  Type(" Noord");
  Enter();
  ExpectLine("De naam is nu Oude Haven Noord.", 5);
  EXPECT_EQ(haven.gameObject().name, "Oude Haven Noord");
  EXPECT_EQ(SelectedLabel(), "Oude Haven Noord");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].name, "Oude Haven Noord");
  EXPECT_TRUE(Interactable("DeleteButton"));

  // A search afterwards is a search, not another rename.
  Search("sneek");
  EXPECT_EQ(haven.gameObject().name, "Oude Haven Noord");
  EXPECT_EQ(Records()[0].name, "Oude Haven Noord");

  // A built-in place has no rename: the second tap shows the question again.
  MarkerControl& sneek = Place("sneek");
  TapPlace(sneek);
  Tap("SelectedButton");
  Tap("SelectedButton");
  EXPECT_FALSE(Object("InputField").activeSelf());
  ExpectLine("\"Waar is de stad Sneek?\"", 5);
}

// A new place named like a built-in place of another world (Harderwijk lies in Gelderland)
// is the player's own place all the same: renamed and deleted like any.
TEST_F(EditMode, ANewPlaceWithABuiltInNameOfAnotherWorldIsRenamedAndDeletedLikeAnyOwnPlace) {
  OpenEdit({3, 1});
  Search("Harderwijk");
  Tap("ConfirmButton");
  MarkerControl& added = Place("Harderwijk");
  TapPlace(added);
  EXPECT_TRUE(Interactable("DeleteButton"));
  Tap("SelectedButton");
  Tap("SelectedButton");
  ExpectLine("Plaatsnaam wijzigen?", 5);
  ASSERT_TRUE(Object("InputField").activeSelf());
  Type(" Oost");
  Enter();
  EXPECT_EQ(added.gameObject().name, "Harderwijk Oost");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].name, "Harderwijk Oost");
  EXPECT_TRUE(Interactable("DeleteButton"));
  Tap("DeleteButton");
  Tap("ConfirmButton");
  EXPECT_EQ(Line(), "Harderwijk Oost is verwijderd.");
  EXPECT_TRUE(Records().empty());
}

// A dragged place keeps the point of its picture the finger took under the finger, from the
// first move on, while its selected look grows it.
TEST_F(EditMode, ADraggedPlaceFollowsTheFingerExactly) {
  OpenEdit({3, 1});
  Search("Oude Haven");
  Tap("ConfirmButton");
  MarkerControl& haven = Place("Oude Haven");
  const Vector2 from = CentreOf(haven) + Vector2{4, -3};  // a little off its middle
  // The point taken, from the picture's origin, in units of the picture's own scale.
  const auto taken = [&](Vector2 finger) {
    return (finger - ScreenOf(haven)) * (1 / haven.marker->transform().lossyScale().x);
  };
  const Vector2 held = taken(from);
  inject->TouchBegin(0, from);
  Step();
  for (int i = 1; i <= 12; ++i) {
    const Vector2 finger = from + Vector2{9.0f * i, 6.0f * i};
    inject->TouchMove(0, finger);
    Step();
    if (i < 3) continue;  // the drag begins once the finger has moved a little
    const Vector2 off = (taken(finger) - held) * haven.marker->transform().lossyScale().x;
    EXPECT_LT(off.magnitude(), 1.0f) << "step " << i << ": " << off.magnitude() << " px from the finger";
  }
  inject->TouchEnd(0, from + Vector2{108, 72});
  Step();
}

TEST_F(EditMode, EveryDutchNameIsTypedAndStoredExactly) {
  OpenEdit({3, 1});
  for (const char* name :
       {"Fryslân", "'s-Hertogenbosch", "Ee", "Haven \"De Punt\"; oost: west", "C:\\Plek\\"}) {
    Search(name);
    ASSERT_NE(Marker(name), nullptr) << name;
    Tap("ConfirmButton");
  }
  ASSERT_TRUE(FilePrefs::Instance().Flush());
  FilePrefs::UseDataFolder(data.Path());
  std::vector<std::string> names;
  for (const QuestionMark& r : Records()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Fryslân", "'s-Hertogenbosch", "Ee",
                                             "Haven \"De Punt\"; oost: west", "C:\\Plek\\"}));
  // Found again ignoring case, accents included.
  Search("FRYSLÂN");
  EXPECT_EQ(Line(), "Gevonden.");
  EXPECT_EQ(SelectedLabel(), "Fryslân");
}

TEST_F(EditMode, TryOutPlaysTheLevelAndTheEditMenuComesBack) {
  OpenEdit({3, 1});
  Tap("TryOutButton");
  EXPECT_TRUE(quiz->enabled());
  EXPECT_FALSE(Object("UIEditMenu").activeSelf());
  EXPECT_TRUE(Object("UIAtPlay").activeSelf());
  ASSERT_TRUE(WaitForQuestion());
  MarkerControl* asked = AskedMarker();
  ASSERT_NE(asked, nullptr);
  TapPlace(*asked);
  EXPECT_EQ(Panel("UIQuestions").subText->text, "Goed.");
  EXPECT_EQ(edit->selectedMarker(), nullptr) << "a try-out's taps are no edits";

  Tap("EditMenuButton");
  EXPECT_FALSE(quiz->enabled());
  EXPECT_FALSE(Object("UIAtPlay").activeSelf());
  EXPECT_TRUE(Object("UIEditMenu").activeSelf());
  EXPECT_TRUE(Records().empty());
}

TEST_F(EditMode, TheQuestionSelectionOpensOverTheMapAndGoesBackToTheEditMenu) {
  OpenEdit({3, 1});
  Search("Oude Haven");
  Tap("ConfirmButton");
  Tap("SelectButton");
  auto* select = Object("UISelectView").GetComponent<UISelectMenu>();
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(select->gameObject().activeSelf());
  EXPECT_FALSE(Object("UIEditMenu").activeSelf());
  EXPECT_EQ(select->header->text, "Friesland");
  ASSERT_EQ(select->lines().size(), select->questions().size());
  EXPECT_EQ(select->questions().back()->name, "Oude Haven") << "the new place is among the questions";

  // Dokkum (levels 3 and 4) asked at levels 1 and 2 as well: stored when the view closes.
  UILine* dokkum = nullptr;
  for (size_t i = 0; i < select->questions().size(); ++i)
    if (select->questions()[i]->name == "Dokkum") dokkum = select->lines()[i];
  ASSERT_NE(dokkum, nullptr);
  Step(30);
  TapUI(dokkum->checkbox[0]->gameObject());
  Step();
  Tap("SelectBack");
  EXPECT_FALSE(select->gameObject().activeSelf());
  EXPECT_TRUE(Object("UIEditMenu").activeSelf());
  EXPECT_EQ(FilePrefs::Instance().GetInt("WAAR_FRIESLAND-Dokkum", -1), 3 + 16);
  // The catalogue's questions live for the whole run: later tests find Dokkum as it was.
  for (const QuestionPtr& q : select->questions()) q->PresetDifficulty();
}

TEST_F(EditMode, LeavingWithoutSavesGoesStraightToTheWorldMenu) {
  OpenEdit({3, 1});
  TapPlace(Place("dokkum"));
  TapUI(Object("ExitButton"));  // selected but unchanged: nothing to keep, no question
  EXPECT_EQ(activeName(), "Menu");
  Step();
  const UIMainMenu& menu = *Find(MenuScene::kMainMenu)->GetComponent<UIMainMenu>();
  EXPECT_TRUE(menu.uiWorldMenu->activeSelf());
  EXPECT_EQ(menu.worldMenu->currentPosition(), 3);
}

TEST_F(EditMode, LeavingAfterASaveAsksAndKeepsOrDiscards) {
  OpenEdit({3, 1});
  Search("Oude Haven");
  Tap("ExitButton");  // a new place not yet confirmed counts
  ASSERT_TRUE(Object("UIExitDialogue").activeSelf());
  EXPECT_EQ(TextOf("ExitQuestion").text, "Wil je de wijzigingen bewaren?");
  Tap("StayButton");
  EXPECT_FALSE(Object("UIExitDialogue").activeSelf());
  EXPECT_EQ(activeName(), "Game");

  // Discarding puts back what there was: no document at all.
  Tap("ExitButton");
  TapUI(Object("DiscardButton"));
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_FALSE(FilePrefs::Instance().HasKey("friesland-questions.json"));
  FilePrefs::UseDataFolder(data.Path());
  EXPECT_FALSE(FilePrefs::Instance().HasKey("friesland-questions.json")) << "nor in the file";

  // Keeping writes the file at once: a player who quits now finds the place next time.
  OpenEdit({3, 1});
  Search("Oude Haven");
  Tap("ConfirmButton");
  Tap("ExitButton");
  TapUI(Object("KeepButton"));
  EXPECT_EQ(activeName(), "Menu");
  FilePrefs::UseDataFolder(data.Path());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].name, "Oude Haven");
}

}  // namespace
