#pragma once
#include <optional>
#include <string>
#include <vector>

#include "components/edit/EditLocker.h"
#include "components/edit/EditManager.h"
#include "components/edit/UIEditButton.h"
#include "components/edit/UIHeaderEdit.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rules/documents/JsonFile.h"
#include "rules/edit/QuestionMark.h"
#include "rules/quiz/Questionnaire.h"
#include "scenes/GamePlayFixture.h"

// The real game scene opened in edit mode on one level, worked through the real input path:
// taps on the edit buttons and the map's markers, typed text and the enter key.
struct EditMode : GamePlay {
  EditManager* edit = nullptr;  // of the scene open now
  std::string file;             // the custom question document edited, kept past the scene

  void OpenEdit(LevelId id) {
    GameScenes::RegisterAll(engine->sceneManager(), AssetPath());
    Ask(GameRequest{id, PlayMode::Edit});
    engine->sceneManager().LoadSceneNow(GameScene::kName);
    Step();
    Attach();
  }
  // Finds the parts of a game scene that is open already, and waits for the camera.
  void Attach() {
    GameObject* root = Find(GameScene::kGameLevel);
    ASSERT_NE(root, nullptr);
    level = root->GetComponent<GameLevel>();
    quiz = root->GetComponent<QuestionManager>();
    GameObject* editObject = Find("EditManager");
    ASSERT_NE(editObject, nullptr);
    edit = editObject->GetComponent<EditManager>();
    ASSERT_NE(edit, nullptr);
    Wait(2.2f);
    file = edit->QuestionsFile();
  }

  std::string Line() const { return edit->instructions->text; }
  // Seconds until the line clears; 0 when it stays.
  float LineSeconds() const {
    return edit->clearInstructionsTextAtTimeMark() > 0
               ? edit->clearInstructionsTextAtTimeMark() - engine->time().time
               : 0;
  }
  void ExpectLine(const std::string& text, float seconds) const {
    EXPECT_EQ(Line(), text);
    EXPECT_NEAR(LineSeconds(), seconds, 0.05f) << text;
  }
  std::string SelectedLabel() const { return edit->selectedButton->label->text; }
  bool Interactable(const std::string& button) {
    return Object(button).GetComponent<UI::Button>()->interactable;
  }

  void Tap(const std::string& button) {
    TapUI(Object(button));
    Step();
  }
  void Type(const std::string& text) { inject->Type(text); }
  void Enter() { inject->PressKey(Key::Enter); }
  // Opens the name field with the search button, types, and submits with the enter key.
  void Search(const std::string& text) {
    Tap("SearchButton");
    EXPECT_TRUE(edit->inputField->isFocused());
    Type(text);
    Enter();
  }

  // The middle of the marker's picture, where a player's finger goes.
  Vector2 CentreOf(const MarkerControl& marker) const {
    const Collider2D* area = marker.marker->GetComponent<Collider2D>();
    if (!area) return ScreenOf(marker);
    const Shape2D shape = area->worldShape();
    return inject->WorldToScreen({shape.center.x, shape.center.y, shape.z});
  }
  // Taps it there and lets a frame pass.
  void TapPlace(MarkerControl& marker) {
    const Vector2 at = CentreOf(marker);
    const EventSystem::Hit hit = engine->GetSystem<EventSystem>()->Raycast(at);
    ASSERT_NE(hit.object, nullptr) << marker.gameObject().name << ": nothing there";
    ASSERT_EQ(hit.object->GetComponentInParent<MarkerControl>(), &marker)
        << marker.gameObject().name << " is covered by " << hit.object->name;
    inject->Tap(at);
    Step();
  }

  MarkerControl* Marker(const std::string& name) const {
    for (Transform* t : level->levelMarkers()->transform().children()) {
      if (t->gameObject().name == name && !t->gameObject().destroyPending())
        return t->gameObject().GetComponent<MarkerControl>();
    }
    return nullptr;
  }
  // A marker of the level by name; the test stops when there is none.
  MarkerControl& Place(const std::string& name) {
    MarkerControl* m = Marker(name);
    EXPECT_NE(m, nullptr) << name;
    return *m;
  }

  std::vector<QuestionMark> Records() const { return JsonFile::ReadList<QuestionMark>(file); }
  std::optional<QuestionMark> Record(const std::string& name) const {
    for (const QuestionMark& r : Records())
      if (r.IsSameName(name)) return r;
    return std::nullopt;
  }

  // Where a tap on the screen meets the map.
  Vector3 WorldAt(Vector2 screen) { return engine->GetSystem<EventSystem>()->Raycast(screen).world; }
  // A point of the map the panels leave free, a little off the middle.
  Vector2 FreeMapPoint() const {
    const Screen& s = engine->screen();
    return {s.width * 0.4f, s.height * 0.55f};
  }
};
