/*
 * Drives an AnimatedTouchButton with pointer calls and single frames and checks its state, its two
 * events and the animator parameters it sets. Every test starts with Make, which activates the
 * button only after the test has set its fields and leaves `button` and `animator` pointing at the
 * newest one. A pointer call changes the state at once, the next Step moves it on, and the
 * animator's bools lag one more update behind. Since the probe graph has no transitions, a trigger
 * stays set and can still be read long after it was raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "MapSceneFixture.h"
#include "components/map/AnimatedTouchButton.h"
#include "components/map/MarkerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {
using States = AnimatedTouchButton::ButtonStates;

// The button's parameters with no transition that consumes a trigger.
std::shared_ptr<const AnimatorController> ProbeGraph() {
  auto g = std::make_shared<AnimatorController>("Probe");
  g->AddBool("Idle", true).AddBool("Disabled").AddBool("Pressed");
  for (const char* t : {"Positive", "Negative", "Canceled"}) g->AddTrigger(t);
  g->AddState("Idle");
  return g;
}

struct TouchButtonScene : MapScene {
  AnimatedTouchButton* button = nullptr;
  Animator* animator = nullptr;
  int pressedEvents = 0;
  int releasedEvents = 0;

  // A button with a collider and a probe animator; built inactive so that fields set by
  // `prepare` are seen by its set-up.
  template <typename F>
  AnimatedTouchButton& Make(F prepare, Transform* parent = nullptr) {
    auto& o = scene->CreateGameObject("button", parent);
    o.SetActive(false);
    o.AddComponent<BoxCollider2D>();
    animator = &o.AddComponent<Animator>(ProbeGraph());
    button = &o.AddComponent<AnimatedTouchButton>();
    // Both listeners count into the fixture, so all buttons made in one test share these counters.
    button->buttonPressed.AddListener([this] { ++pressedEvents; });
    button->buttonReleased.AddListener([this] { ++releasedEvents; });
    prepare(o, *button);
    o.SetActive(true);
    return *button;
  }
  AnimatedTouchButton& Make() {
    return Make([](GameObject&, AnimatedTouchButton&) {});
  }

  // D down, U up, E enter, X exit, F one frame.
  void Play(const std::string& script) {
    PointerEventData e;
    for (char c : script) {
      switch (c) {
        case 'D':
          button->OnPointerDown(e);
          break;
        case 'U':
          button->OnPointerUp(e);
          break;
        case 'E':
          button->OnPointerEnter(e);
          break;
        case 'X':
          button->OnPointerExit(e);
          break;
        case 'F':
          Step();
          break;
      }
    }
  }
};

TEST_F(TouchButtonScene, PressSequences) {
  struct Case {
    const char* what;
    const char* script;
    bool mouseMode;
    int pressed;
    int released;
    bool canceled;
  };
  // The frame after D only moves ButtonDown to ButtonPressed; pressed events come from the frames
  // after that. So "DFFFFUF" gives 4 - 1 = 3 of them and "DUF" none, though it still releases
  // once. In "DFDFUF" the second D must not go back to ButtonDown, or the next frame would be a
  // new press frame and the count 0 instead of 1.
  const Case cases[] = {
      {"held three frames after the press frame", "DFFFFUF", false, 3, 1, false},
      {"press and release in one frame", "DUF", false, 0, 1, false},
      {"slide off while pressed cancels", "DFXUF", false, 0, 0, true},
      {"slide off during the press frame does not", "DXFFUF", false, 1, 1, false},
      {"a finger sliding on presses", "EFUF", false, 0, 1, false},
      {"not in mouse mode", "EFUF", true, 0, 0, false},
      {"release without press", "UF", false, 0, 0, false},
      {"second press while pressed", "DFDFUF", false, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives through the whole loop and the buttons of earlier cases stay in the scene,
    // still counting here. The counters therefore restart for each case, and the check for Off at
    // its end shows that the old button has nothing left to raise.
    pressedEvents = releasedEvents = 0;
    Make([&](GameObject&, AnimatedTouchButton& b) { b.mouseMode = c.mouseMode; });
    Play(c.script);
    EXPECT_EQ(pressedEvents, c.pressed);
    EXPECT_EQ(releasedEvents, c.released);
    EXPECT_EQ(animator->IsTriggerSet("Canceled"), c.canceled);
    EXPECT_EQ(button->CurrentState(), States::Off);
  }
}

TEST_F(TouchButtonScene, StatesWithinAPress) {
  Make();
  button->PointerDown();
  EXPECT_EQ(button->CurrentState(), States::ButtonDown);
  Step();
  EXPECT_EQ(button->CurrentState(), States::ButtonPressed);
  EXPECT_FALSE(animator->GetBool("Pressed"));  // the bools follow in the next update
  Step();
  EXPECT_TRUE(animator->GetBool("Pressed"));
  EXPECT_FALSE(animator->GetBool("Idle"));
  button->PointerUp();
  EXPECT_EQ(button->CurrentState(), States::ButtonUp);
  // ButtonUp lasts until the next frame, which turns it into Off; the bools need the second Step
  // below to show Idle again.
  Step();
  EXPECT_EQ(button->CurrentState(), States::Off);
  Step();
  EXPECT_TRUE(animator->GetBool("Idle"));
  EXPECT_FALSE(animator->GetBool("Pressed"));
}

TEST_F(TouchButtonScene, DisabledUntilEnabledOrReset) {
  Make();
  auto* collider = button->GetComponent<BoxCollider2D>();
  button->DisableButton();
  Step();
  EXPECT_EQ(button->CurrentState(), States::Disabled);
  EXPECT_FALSE(collider->enabled());
  EXPECT_TRUE(animator->GetBool("Disabled"));
  // A full press and release has no effect while disabled, and the feedback call below is refused
  // too: its trigger would still be set in the probe graph if it had got through.
  Play("DFUF");
  EXPECT_EQ(releasedEvents, 0);
  button->EnterStateNegativeOrPositive(true, 1);
  EXPECT_FALSE(animator->IsTriggerSet("Positive"));

  button->EnableButton();
  EXPECT_EQ(button->CurrentState(), States::Off);
  EXPECT_TRUE(collider->enabled());
  button->DisableButton();
  // Switching the object off and on resets a disabled button just as EnableButton does, collider
  // included.
  button->gameObject().SetActive(false);
  button->gameObject().SetActive(true);
  EXPECT_EQ(button->CurrentState(), States::Off);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(TouchButtonScene, PositiveWithoutDurationNeverCancels) {
  Make();
  // A duration of 0 means that no cancel is scheduled, so the trigger is still unset after five
  // seconds.
  button->EnterStateNegativeOrPositive(true, 0);
  EXPECT_TRUE(animator->IsTriggerSet("Positive"));
  Wait(5);
  EXPECT_FALSE(animator->IsTriggerSet("Canceled"));

  // With a duration of 1 the cancel falls between the two waits: not yet at 0.9 s, done at 1.1 s.
  // The state stays Off, as feedback is no press.
  button->EnterStateNegativeOrPositive(false, 1);
  EXPECT_TRUE(animator->IsTriggerSet("Negative"));
  Wait(0.9f);
  EXPECT_FALSE(animator->IsTriggerSet("Canceled"));
  Wait(0.2f);
  EXPECT_TRUE(animator->IsTriggerSet("Canceled"));
  EXPECT_EQ(button->CurrentState(), States::Off);
}

TEST_F(TouchButtonScene, AnimatorFieldReplacesTheOwnOne) {
  auto& other = scene->CreateGameObject("look").AddComponent<Animator>(ProbeGraph());
  // The field is set while the button is inactive, so its set-up finds it and uses that animator
  // in place of the one on its own object.
  Make([&](GameObject&, AnimatedTouchButton& b) { b.animator = other.ref<Animator>(); });
  button->EnterStateNegativeOrPositive(false, 0);
  EXPECT_TRUE(other.IsTriggerSet("Negative"));
  EXPECT_FALSE(animator->IsTriggerSet("Negative"));
}

TEST_F(TouchButtonScene, OpacityAndPictureComeBack) {
  const Sprite* initial = nullptr;
  Make([&](GameObject& o, AnimatedTouchButton& b) {
    o.AddComponent<UI::CanvasGroup>();
    auto& image = o.AddComponent<UI::Image>();
    image.color = Color::blue();
    // Opacity, colour and sprite are given before activation, because the button takes them as the
    // look to come back to.
    b.initialOpacity = 0.8f;
    initial = image.sprite;
  });
  auto* group = button->GetComponent<UI::CanvasGroup>();
  auto* image = button->GetComponent<UI::Image>();
  EXPECT_FLOAT_EQ(group->alpha, 0.8f);
  EXPECT_TRUE(button->ReturnToInitialSpriteAutomatically());
  button->SetOpacity(0.3f);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
  button->ResetButton();
  EXPECT_FLOAT_EQ(group->alpha, 0.8f);

  // While the button is Off, each frame puts the initial colour and sprite back, so a colour set
  // from outside lasts only until the next Step.
  image->color = Color::red();
  Step();
  EXPECT_EQ(image->color, Color::blue());
  EXPECT_EQ(image->sprite, initial);
  button->PointerDown();
  Step();
  image->color = Color::red();
  Step();  // pressed: left alone
  EXPECT_EQ(image->color, Color::red());
}

TEST_F(TouchButtonScene, AReleaseIsATapOnTheParentMarker) {
  MarkerEventLog log;
  auto& markerObject = scene->CreateGameObject("dokkum");
  auto& marker = markerObject.AddComponent<MarkerControl>();
  log.Watch(marker);
  Make([](GameObject&, AnimatedTouchButton&) {}, &markerObject.transform());
  EXPECT_EQ(button->marker(), &marker);
  // The marker is out of play, yet the release is still reported as a tap: the button passes it on
  // without asking whether the marker takes part.
  marker.SetInplay(false);  // not looked at
  Play("DFUF");
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].marker, &marker);
  EXPECT_EQ(log.events[0].how, MarkerChoice::Tapped);
  EXPECT_EQ(releasedEvents, 1);
}

TEST_F(TouchButtonScene, WithoutAParentMarkerAReleaseOnlyRaisesItsEvent) {
  Make();
  EXPECT_EQ(button->marker(), nullptr);
  Play("DUF");
  EXPECT_EQ(releasedEvents, 1);
}
}  // namespace
