/*
 * Sends injected touches through the scene to markers built from the real template, and checks
 * which components answer: the touch button, the marker's own click, the edit selection, the drag
 * and the camera's pan hold. Marker builds each one under an inactive holder, so that name and
 * position are set before its components start. The tests that touch a marker on the screen run
 * two frames first, as the hit areas are not fitted before that. The canvas block test calls the
 * pointer handlers directly instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "components/map/AnimatedTouchButton.h"
#include "components/map/BaseMapButton.h"
#include "components/map/CameraHandler.h"
#include "components/map/CanvasBlock.h"
#include "components/map/EditHooks.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerTemplate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PlaneCollider3D.h"
#include "support/LogCapture.h"

namespace {
// Keeps the selected markers in order, duplicates included, so a test can see how often a marker
// was selected as well as which one. The pointers are not owned; the scene holds the markers.
class FakeEditManager : public EditManagerBase {
 public:
  void Init(const LevelEntry&, Questionnaire*, Transform*, MapControl*) override {}
  std::vector<MarkerControl*> selected;
  void OnMarkerSelected(MarkerControl& marker) override { selected.push_back(&marker); }
};

struct InputScene : MapScene {
  Prefab markerTemplate = MakeMarkerTemplate();

  MarkerControl& Marker(const std::string& name, Vector3 at) {
    auto& holder = scene->CreateGameObject(name + "_holder");
    holder.SetActive(false);
    GameObject& m = Instantiate(markerTemplate, *scene, &holder.transform());
    m.name = name;
    m.transform().localPosition = at;
    holder.SetActive(true);
    return *m.GetComponent<MarkerControl>();
  }
  // The middle of the pin's head, where a finger would go.
  static Vector3 HeadOf(const MarkerControl& m) {
    // The collider's bounds are used because the head does not sit at the marker's own position; a
    // tap on that position could miss it.
    return m.marker->GetComponent<CircleCollider2D>()->bounds().center;
  }
};

TEST_F(InputScene, ATapOnAMarkerInPlayChoosesItThroughTheRealInputPath) {
  MarkerEventLog log;
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  log.Watch(dokkum);
  Marker("drachten", {-20, -10, 0}).SetInplay(true);
  auto& editor = scene->CreateGameObject("editor").AddComponent<FakeEditManager>();
  // Tying the marker to the editor makes its click visible: the selection is recorded there, apart
  // from the events in the log.
  dokkum.InitForEdit(editor);
  dokkum.SetInplay(true);
  Step(2);  // icons at start, hit areas fitted

  inject->TapWorld(HeadOf(dokkum));
  ASSERT_EQ(editor.selected.size(), 1u);  // OnMarkerClicked ran
  EXPECT_EQ(editor.selected[0], &dokkum);
  // The touch button's release and the marker's own click both report it.
  ASSERT_EQ(log.events.size(), 2u);
  for (const auto& e : log.events) {
    EXPECT_EQ(e.marker, &dokkum);
    EXPECT_EQ(e.how, MarkerChoice::Tapped);
  }
}

TEST_F(InputScene, AMarkerOutOfPlayIsReportedOnlyByItsTouchButton) {
  MarkerEventLog log;
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  log.Watch(dokkum);
  // Out of play the marker's own click stays silent, so one event is left of the two that a tap
  // gives in play.
  dokkum.SetInplay(false);
  Step(2);
  inject->TapWorld(HeadOf(dokkum));
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].marker, &dokkum);
}

TEST_F(InputScene, AHeldFingerShowsThePressedLookUntilItSlidesOff) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  dokkum.SetInplay(true);
  Step(2);
  auto* touch = dokkum.marker->GetComponent<AnimatedTouchButton>();
  auto* button = dokkum.marker->GetComponent<MarkerButton>();
  const Vector2 head = inject->WorldToScreen(HeadOf(dokkum));
  inject->Press(head);
  // Two frames are needed: the first takes in the press, and the button counts as pressed only in
  // the frame after.
  inject->Step(2);
  EXPECT_EQ(touch->CurrentState(), AnimatedTouchButton::ButtonStates::ButtonPressed);
  EXPECT_TRUE(button->isTouched());
  // 600 pixels take the finger well off the pin. That cancels the press while the finger is still
  // down, and both components must drop their pressed look before the release.
  inject->MoveTo(head + Vector2{600, 0});
  inject->Step();
  EXPECT_EQ(touch->CurrentState(), AnimatedTouchButton::ButtonStates::Off);
  EXPECT_FALSE(button->isTouched());
  inject->Release();
  inject->Step();
}

TEST_F(InputScene, AnEditDragMovesAMarkerWithTheFinger) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  dokkum.customizedMarker = true;
  auto& editor = scene->CreateGameObject("editor").AddComponent<FakeEditManager>();
  dokkum.InitForEdit(editor);
  dokkum.SetInplay(true);
  // The handler is needed on the camera because the drag holds its pan; without the hold the same
  // finger would move the map as well.
  auto& handler = camera->gameObject().AddComponent<CameraHandler>();
  Step(2);
  const Vector3 head = HeadOf(dokkum);
  const Vector2 from = inject->WorldToScreen(head);
  inject->Press(from);
  inject->Step();
  for (int i = 1; i <= 6; ++i) {
    inject->MoveTo(from + Vector2{0, 20.0f * static_cast<float>(i)});
    inject->Step();
    EXPECT_TRUE(handler.PanHeld()) << "the map stays put under a dragged marker";
  }
  // The drag made it the edit selection once, before it moved (a drag is no click).
  EXPECT_EQ(editor.selected, std::vector<MarkerControl*>{&dokkum});
  // Steps of twice the drag threshold: the point taken stayed under the finger all the way,
  // its look's growth included.
  const Vector2 under = inject->WorldToScreen(HeadOf(dokkum));
  // Six steps of 20 pixels make 120, and the head must have followed them to within half a pixel.
  EXPECT_NEAR(under.y, from.y + 120, 0.5f);
  EXPECT_NEAR(under.x, from.x, 0.5f);
  inject->Release();
  inject->Step();
  EXPECT_FALSE(handler.PanHeld());
  // The drag was straight up, so x keeps its 5 while y has grown from 10, and the marker stays in
  // the map plane at z 0.
  const Vector3 moved = dokkum.transform().position();
  EXPECT_NEAR(moved.x, 5, 0.05f);
  EXPECT_GT(moved.y, 11);
  EXPECT_EQ(moved.z, 0);
  EXPECT_EQ(editor.selected.size(), 1u);
}

TEST_F(InputScene, CanvasBlockStopsAMarkerDrag) {
  MarkerControl& dokkum = Marker("dokkum", {5, 10, 0});
  auto* button = dokkum.marker->GetComponent<MarkerButton>();
  auto& block = scene->CreateUIObject("block").AddComponent<CanvasBlock>();
  LogCapture log;
  PointerEventData e;
  // The block finds the marker button to stop through the pressed object in the event, so this has
  // to be set before the pointer enters.
  e.pointerPress = dokkum.marker.get();
  button->setEditMode(true);
  button->OnBeginDrag(e);
  ASSERT_TRUE(button->isDragging());
  block.OnPointerEnter(e);  // not dragging: left alone
  EXPECT_TRUE(button->isDragging());
  // Only an event marked as dragging makes the block end the drag; the same call without the mark
  // changed nothing.
  e.dragging = true;
  block.OnPointerEnter(e);
  EXPECT_FALSE(button->isDragging());
  block.OnPointerExit(e);
  EXPECT_TRUE(log.Contains("Mouse Enter CanvasBlock"));
  EXPECT_TRUE(log.Contains("Canvas Block markerButton"));
  EXPECT_TRUE(log.Contains("Mouse Exit CanvasBlock"));
}

TEST_F(InputScene, MapBackgroundClickGivesItsWorldPosition) {
  auto& background = scene->CreateGameObject("base map");
  background.AddComponent<BoxCollider2D>().size = {400, 400};
  auto& button = background.AddComponent<BaseMapButton>();
  std::vector<Vector3> clicks;
  button.buttonClicked.AddListener([&](float x, float y, float z) { clicks.push_back({x, y, z}); });
  // The tap goes from world to screen and back to world, so the position is compared with a small
  // tolerance.
  inject->TapWorld({12, -8, 0});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0].x, 12, 0.05f);
  EXPECT_NEAR(clicks[0].y, -8, 0.05f);
}

}  // namespace
