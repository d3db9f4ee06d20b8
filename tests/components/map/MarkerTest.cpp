#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "components/map/EditHooks.h"
#include "components/map/MarkerButton.h"
#include "components/map/MarkerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogCapture.h"

namespace {
class FakeEditManager : public EditManagerBase {
 public:
  void Init(const LevelEntry&, Questionnaire*, Transform*, MapControl*) override {}
  std::vector<MarkerControl*> selected;
  void OnMarkerSelected(MarkerControl& marker) override { selected.push_back(&marker); }
};

class FakeLock : public EditLockerBase {};

class FakeBadge : public MarkerBadgeBase {
 public:
  int shown = -1;
  void SetDifficulty(int value) override { shown = value; }
};

// Every parameter of the marker look, and no transition that consumes a trigger: what the
// marker sent stays readable. "Pressed" leaves "Idle" for "Busy".
std::shared_ptr<const AnimatorController> ProbeGraph() {
  auto g = std::make_shared<AnimatorController>("Probe");
  g->AddBool("Idle", true).AddBool("Disabled").AddBool("Pressed");
  for (const char* t : {"Highlight", "Positive", "Negative", "Canceled", "Strong", "Strong2"})
    g->AddTrigger(t);
  g->AddState("Idle").AddState("Busy");
  g->AddTransition("Idle", "Busy").IfBool("Pressed", true);
  return g;
}

struct MarkerScene : MapScene {
  Prefab markerTemplate = MakeMarkerTemplate();
  GameObject* holder = nullptr;

  // A marker under an inactive holder, so that it wakes with its own name (and the preset
  // identity), as the scene builder makes them.
  MarkerControl& Make(const std::string& name, MapName preset = MapName::UNDEFINED) {
    holder = &scene->CreateGameObject("holder");
    holder->SetActive(false);
    GameObject& m = Instantiate(markerTemplate, *scene, &holder->transform());
    m.name = name;
    auto* control = m.GetComponent<MarkerControl>();
    control->mapName = preset;
    holder->SetActive(true);
    return *control;
  }
  static Animator& AnimatorOf(MarkerControl& m) { return *m.marker->GetComponent<Animator>(); }
  static MarkerButton& ButtonOf(MarkerControl& m) { return *m.marker->GetComponent<MarkerButton>(); }
  static std::string StateOf(MarkerControl& m) { return std::string(AnimatorOf(m).GetCurrentStateName(0)); }
  static Animator& Probe(MarkerControl& m) {
    Animator& a = AnimatorOf(m);
    a.SetController(ProbeGraph());
    return a;
  }
};

TEST_F(MarkerScene, ObjectNameDecidesIdentityUnlessCustom) {
  struct Case {
    const char* name;
    MapName preset;
    MapName expected;
  };
  const Case cases[] = {
      {"dokkum", MapName::UNDEFINED, MapName::DOKKUM},
      {"Dokkum", MapName::DRACHTEN, MapName::DOKKUM},
      {"DRACHTEN", MapName::DRACHTEN, MapName::DRACHTEN},
      {"oude haven", MapName::UNDEFINED, MapName::UNDEFINED},
      {"oude haven", MapName::DOKKUM, MapName::UNDEFINED},
      {"oude haven", MapName::CUSTOM, MapName::CUSTOM},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Make(c.name, c.preset).mapName, c.expected) << c.name;
  }
}

TEST_F(MarkerScene, TrySetMapNameIgnoresCaseAndFallsBackToUndefined) {
  MarkerControl& m = Make("dokkum");
  const std::pair<const char*, MapName> cases[] = {{"custom", MapName::CUSTOM},
                                                   {"dRaChTeN", MapName::DRACHTEN},
                                                   {"nergens", MapName::UNDEFINED},
                                                   {"", MapName::UNDEFINED}};
  for (const auto& [text, expected] : cases) {
    m.TrySetMapName(text, MapName::UNDEFINED);
    EXPECT_EQ(m.mapName, expected) << text;
  }
}

TEST_F(MarkerScene, CreationFindsChildAtlasAndAnimator) {
  MarkerControl& m = Make("drachten");
  ASSERT_TRUE(m.marker);
  EXPECT_EQ(m.marker->name, "marker");
  EXPECT_TRUE(m.markerAnimator.Is(m.marker->GetComponent<Animator>()));
  ASSERT_NE(m.iconAtlas, nullptr);
  EXPECT_EQ(m.iconAtlas->name(), "typeAtlas");
}

TEST_F(MarkerScene, ScaleBySizeAndTypeAndSpritesKeepTheirOwn) {
  struct Case {
    MarkerType type;
    MarkerSize size;
    float scale;  // 0: keeps the authored 0.7
  };
  const Case cases[] = {
      {MarkerType::PLACE, MarkerSize::XS, 1.5f}, {MarkerType::PLACE, MarkerSize::XL, 3},
      {MarkerType::PLACE, MarkerSize::M, 2},     {MarkerType::REGION, MarkerSize::L, 4},
      {MarkerType::REGION, MarkerSize::XS, 2},   {MarkerType::WATER, MarkerSize::M, 2.5f},
      {MarkerType::WATER, MarkerSize::S, 2},     {MarkerType::SPRITE, MarkerSize::XL, 0},
      {MarkerType::ICON, MarkerSize::S, 0},
  };
  for (const Case& c : cases) {
    MarkerControl& m = Make("dokkum");
    m.transform().localScale = {0.7f, 0.7f, 0.7f};
    m.SetIconByQuestionType(c.type, c.size);
    const float expected = c.scale > 0 ? c.scale : 0.7f;
    EXPECT_EQ(m.transform().localScale, Vector3(expected, expected, expected))
        << ToString(c.type) << " " << ToString(c.size);
    EXPECT_EQ(m.GetSize(), c.size);
  }
}

TEST_F(MarkerScene, StartPicksTheIconByTypeWhenTheSpriteIsEmpty) {
  struct Case {
    MarkerType type;
    const char* sprite;  // null: none
    bool whitened;
  };
  const Case cases[] = {{MarkerType::PLACE, "marker", false},
                        {MarkerType::WATER, "wave", true},
                        {MarkerType::REGION, "regio", true},
                        {MarkerType::SPRITE, nullptr, false}};
  for (const Case& c : cases) {
    MarkerControl& m = Make("dokkum");
    m.type = c.type;
    auto* renderer = m.marker->GetComponent<SpriteRenderer>();
    renderer->color = Color::red();
    Step();
    ASSERT_TRUE(m.icon) << ToString(c.type);
    if (c.sprite) {
      ASSERT_NE(renderer->sprite, nullptr);
      EXPECT_EQ(renderer->sprite->name, c.sprite);
    } else {
      EXPECT_EQ(renderer->sprite, nullptr);
    }
    EXPECT_EQ(renderer->color, c.whitened ? Color::white() : Color::red()) << ToString(c.type);
    EXPECT_TRUE(m.button.Is(&ButtonOf(m)));
  }
}

TEST_F(MarkerScene, StartWithASpriteOnlyAppliesTheSize) {
  MarkerControl& m = Make("dokkum");
  const Sprite* wave = m.iconAtlas->GetSprite("wave");
  m.marker->GetComponent<SpriteRenderer>()->sprite = wave;
  m.size = MarkerSize::XL;
  Step();
  EXPECT_EQ(m.marker->GetComponent<SpriteRenderer>()->sprite, wave);
  EXPECT_EQ(m.transform().localScale, Vector3(3, 3, 3));
}

TEST_F(MarkerScene, TimedHighlightEndsAfterItsDuration) {
  MarkerControl& m = Make("dokkum");
  m.SetInplay(true);
  Step();
  m.DoHighLight(1);
  Step();
  EXPECT_EQ(StateOf(m), "Highlight");
  EXPECT_NEAR(m.timedLookEnd(), engine.time().time + 1 - kFrame, 1e-4);
  Wait(0.9f);
  EXPECT_EQ(StateOf(m), "Highlight");
  Wait(0.2f);
  EXPECT_EQ(StateOf(m), "Idle");
  EXPECT_EQ(m.timedLookEnd(), 0);
}

TEST_F(MarkerScene, HighlightZeroStaysUntilCancelledAndMinusOneCancelsAtOnce) {
  MarkerControl& m = Make("dokkum");
  m.SetInplay(true);
  m.DoHighLight(0);
  Wait(5);
  EXPECT_EQ(StateOf(m), "Highlight");
  EXPECT_EQ(m.timedLookEnd(), 0);
  m.DoHighLight(-1);
  Step();
  EXPECT_EQ(StateOf(m), "Idle");

  m.DoHighLight(3);
  m.DoHighLight(-1);
  EXPECT_EQ(m.timedLookEnd(), 0);
}

TEST_F(MarkerScene, CancelWhileIdleSendsNoTriggerButClearsTheTimedEnd) {
  MarkerControl& m = Make("dokkum");
  Animator& probe = Probe(m);
  m.DoHighLight(42);
  EXPECT_GT(m.timedLookEnd(), 0);
  m.CancelAnimation();
  EXPECT_FALSE(probe.IsTriggerSet("Canceled"));
  EXPECT_EQ(m.timedLookEnd(), 0);

  probe.SetBool("Pressed", true);  // leaves "Idle"
  probe.SetBool("Disabled", true);
  m.CancelAnimation();
  EXPECT_TRUE(probe.IsTriggerSet("Canceled"));
  EXPECT_FALSE(probe.GetBool("Disabled"));
}

TEST_F(MarkerScene, FeedbackAndPressOnlyWhileInPlay) {
  MarkerControl& m = Make("dokkum");
  Animator& probe = Probe(m);
  m.SetInplay(false);
  m.EnterStateNegativeOrPositive(true, 2);
  m.OnMarkerTouched();
  EXPECT_FALSE(probe.IsTriggerSet("Positive"));
  EXPECT_FALSE(probe.GetBool("Pressed"));
  EXPECT_EQ(m.timedLookEnd(), 0);

  m.SetInplay(true);
  m.EnterStateNegativeOrPositive(false, 2);
  EXPECT_TRUE(probe.IsTriggerSet("Negative"));
  EXPECT_GT(m.timedLookEnd(), 0);
  m.OnMarkerExit();
  EXPECT_TRUE(probe.GetBool("Idle"));
  EXPECT_FALSE(probe.GetBool("Pressed"));
}

TEST_F(MarkerScene, StrongKindsAndButtonEnableWriteTheirParameters) {
  MarkerControl& m = Make("dokkum");
  Animator& probe = Probe(m);
  m.SetStrong(1);
  EXPECT_TRUE(probe.IsTriggerSet("Strong"));
  EXPECT_FALSE(probe.IsTriggerSet("Strong2"));
  m.SetStrong(2);
  EXPECT_TRUE(probe.IsTriggerSet("Strong2"));
  m.ButtonEnable(false);
  EXPECT_TRUE(probe.GetBool("Disabled"));
  EXPECT_FALSE(probe.GetBool("Idle"));
  m.ButtonEnable(true);
  EXPECT_FALSE(probe.GetBool("Disabled"));
  EXPECT_TRUE(probe.GetBool("Idle"));
}

TEST_F(MarkerScene, InPlayOrNotShowsAtOnce) {
  MarkerControl& m = Make("dokkum");
  Animator& probe = Probe(m);
  m.SetInplay(false);
  EXPECT_FALSE(m.inplay());
  EXPECT_TRUE(probe.GetBool("Disabled"));
  m.SetInplay(true);
  EXPECT_TRUE(m.inplay());
  EXPECT_FALSE(probe.GetBool("Disabled"));
  EXPECT_TRUE(probe.GetBool("Idle"));
}

TEST_F(MarkerScene, ClickOutOfPlayNeitherReportsNorInformsTheEditor) {
  MarkerEventLog log;
  MarkerControl& m = Make("dokkum");
  log.Watch(m);
  auto& editor = scene->CreateGameObject("EditManager").AddComponent<FakeEditManager>();
  m.InitForEdit(editor);
  EXPECT_TRUE(ButtonOf(m).editMode());

  m.SetInplay(false);
  m.OnMarkerClicked();
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(editor.selected.empty());

  m.SetInplay(true);
  m.OnMarkerClicked();
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].marker, &m);
  EXPECT_EQ(log.events[0].how, MarkerChoice::Tapped);
  m.OnChosen(MarkerChoice::FlownOver);
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[1].how, MarkerChoice::FlownOver);
  ASSERT_EQ(editor.selected.size(), 2u);
  EXPECT_EQ(editor.selected[0], &m);
}

TEST_F(MarkerScene, ColliderSwitchAndWorldSize) {
  MarkerControl& m = Make("dokkum");
  Step(2);  // icon at start, hit area fitted to it
  auto* collider = m.marker->GetComponent<CircleCollider2D>();
  const Vector2 size = m.GetWorldSize();
  EXPECT_NEAR(size.x, 3, 1e-4);  // a 3-unit pin at scale 2, halved
  EXPECT_NEAR(size.y, 3, 1e-4);
  m.EnableCollider(false);
  EXPECT_FALSE(collider->enabled());
  m.EnableCollider(true);
  EXPECT_TRUE(collider->enabled());
}

TEST_F(MarkerScene, BadgeHiddenOnEnableAndShownWithItsNumber) {
  MarkerControl& m = Make("dokkum");
  m.ShowDifficultyNumber(3);  // no badge: nothing
  auto& badgeObject = scene->CreateGameObject("badge", &m.transform());
  auto& badge = badgeObject.AddComponent<FakeBadge>();
  m.markernumber = badge.ref<MarkerBadgeBase>();
  m.gameObject().SetActive(false);
  m.gameObject().SetActive(true);
  EXPECT_FALSE(badgeObject.activeSelf());
  m.ShowDifficultyNumber(2);
  EXPECT_TRUE(badgeObject.activeSelf());
  EXPECT_EQ(badge.shown, 2);
}

TEST_F(MarkerScene, EditDragNeedsAnOpenLockForBuiltInMarkers) {
  struct Case {
    bool lockExists;
    bool locked;
    bool customised;
    bool moves;
  };
  const Case cases[] = {{true, true, false, false},
                        {true, true, true, true},
                        {true, false, false, true},
                        {false, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lockExists << c.locked << c.customised);
    GameObject* lockObject = nullptr;
    auto& editor = scene->CreateGameObject("EditManager").AddComponent<FakeEditManager>();
    if (c.lockExists) {
      lockObject = &scene->CreateGameObject("lock");
      auto& lock = lockObject->AddComponent<FakeLock>();
      lock.editLocked = c.locked;
      editor.padlock = lock.ref<EditLockerBase>();
    }
    MarkerControl& m = Make("dokkum");
    m.transform().setPosition({10, 20, 0});
    m.customizedMarker = c.customised;
    m.InitForEdit(editor);
    MarkerButton& button = ButtonOf(m);
    Step();

    PointerEventData e;
    e.worldPosition = {11, 19, 0};
    button.OnBeginDrag(e);
    EXPECT_EQ(button.isDragging(), c.moves);
    e.worldPosition = {31, 39, -3};
    button.OnDrag(e);
    e.worldPosition = {41, 49, -3};
    button.OnEndDrag(e);
    EXPECT_FALSE(button.isDragging());
    EXPECT_EQ(m.transform().position(), c.moves ? Vector3(40, 50, 0) : Vector3(10, 20, 0));
    if (lockObject) scene->DestroyImmediate(*lockObject);
    scene->DestroyImmediate(m.gameObject());
    scene->DestroyImmediate(editor.gameObject());
  }
}

TEST_F(MarkerScene, ButtonEventsFollowTouchState) {
  MarkerControl& m = Make("dokkum");
  MarkerButton& b = ButtonOf(m);
  std::vector<std::string> seen;
  b.buttonDowned.AddListener([&] { seen.push_back("down"); });
  b.buttonCanceled.AddListener([&] { seen.push_back("cancel"); });
  b.buttonClicked.AddListener([&] { seen.push_back("click"); });
  PointerEventData e;
  b.OnPointerDown(e);
  b.OnPointerDown(e);  // already touched
  b.OnPointerExit(e);
  b.OnPointerExit(e);  // no longer touched
  b.OnPointerClick(e);
  b.setEditMode(true);
  b.OnBeginDrag(e);  // a drag under way: no press, no click
  ASSERT_TRUE(b.isDragging());
  b.OnPointerDown(e);
  b.OnPointerClick(e);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "cancel", "click"}));
  b.OnEnteredOtherObject();
  EXPECT_FALSE(b.isDragging());
}

TEST_F(MarkerScene, TheSpriteShowsTheAnimatorsLook) {
  MarkerControl& m = Make("dokkum");
  m.SetInplay(true);
  Step(2);
  auto* renderer = m.marker->GetComponent<SpriteRenderer>();
  const Color own = renderer->color;
  EXPECT_EQ(own, Color::white());
  m.SetInplay(false);
  Wait(0.5f);
  EXPECT_EQ(StateOf(m), "Disabled");
  EXPECT_LT(renderer->color.r, 0.6f);
  EXPECT_LT(renderer->color.a, 0.7f);
  EXPECT_NEAR(m.marker->transform().localScale.x, 0.85f, 1e-4);
  EXPECT_EQ(m.transform().localScale, Vector3(2, 2, 2));  // the size stays the marker's own

  m.SetIconByQuestionType(MarkerType::WATER);  // a colour given meanwhile is kept
  m.SetInplay(true);
  Wait(0.5f);
  EXPECT_EQ(renderer->color, Color::white());
  EXPECT_NEAR(m.marker->transform().localScale.x, 1, 1e-4);
}

TEST_F(MarkerScene, TemplateWiresTheButtonToTheMarker) {
  MarkerEventLog log;
  MarkerControl& m = Make("dokkum");
  log.Watch(m);
  Animator& probe = Probe(m);
  m.SetInplay(true);
  MarkerButton& b = ButtonOf(m);
  EXPECT_EQ(m.gameObject().tag, "Marker");
  b.buttonDowned.Invoke();
  EXPECT_TRUE(probe.GetBool("Pressed"));
  b.buttonCanceled.Invoke();
  EXPECT_FALSE(probe.GetBool("Pressed"));
  EXPECT_TRUE(probe.GetBool("Idle"));
  b.buttonClicked.Invoke();
  EXPECT_EQ(log.events.size(), 1u);
  EXPECT_FALSE(probe.GetBool("Idle"));
}
}  // namespace
