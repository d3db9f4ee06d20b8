#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/input/EventSystem.h"

namespace {
// Writes "<object>.<event>" for every pointer event it gets; keeps drag world positions.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerClickHandler {
 public:
  explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  std::vector<Vector3> worlds;

 protected:
  void Add(const char* what, const PointerEventData& e) {
    log_.push_back(gameObject().name + "." + what);
    worlds.push_back(e.worldPosition);
  }
  std::vector<std::string>& log_;
};

class DragLog : public PointerLog, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using PointerLog::PointerLog;
  void OnBeginDrag(PointerEventData& e) override { Add("begindrag", e); }
  void OnDrag(PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Add("enddrag", e); }
};

class TextField : public Component, public ITextInputTarget {
 public:
  explicit TextField(std::vector<std::string>& log) : log_(log) {}
  std::string text;
  void OnTextInput(std::string_view utf8) override { text += utf8; }
  void OnBackspace() override {
    if (!text.empty()) text.pop_back();
  }
  void OnSubmit() override { log_.push_back(gameObject().name + ".submit:" + text); }
  void OnFocusLost() override { log_.push_back(gameObject().name + ".focuslost"); }

 private:
  std::vector<std::string>& log_;
};

// The UI layer of the tests: one screen rectangle that belongs to one UI object.
class FakeUI : public EngineSystem, public IUIRaycaster {
 public:
  GameObject* object = nullptr;
  Vector2 min, max;
  GameObject* RaycastUI(Vector2 p) const override {
    return object && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y ? object : nullptr;
  }
};

struct PointerEventsTest : InputScene {
  std::vector<std::string> log;
  GameObject& Target(const std::string& name, Vector3 at, Vector2 size = {10, 10}) {
    auto& o = Box(name, at, size);
    o.AddComponent<PointerLog>(log);
    return o;
  }
  using Strings = std::vector<std::string>;
};
}  // namespace

TEST_F(PointerEventsTest, PressAndReleaseSequences) {
  Target("a", {0, 0, 0});
  Target("b", {30, 0, 0});
  const Vector2 a = ScreenOf({0, 0, 0});
  const Vector2 b = ScreenOf({30, 0, 0});
  const Vector2 nowhere = ScreenOf({-30, 0, 0});
  struct Case {
    const char* name;
    std::function<void(InputInjector&)> play;
    Strings expected;
  } cases[] = {
      {"touch tap",
       [&](InputInjector& in) {
         in.TouchBegin(1, a);
         in.Step();
         in.TouchEnd(1, a);
         in.Step();
       },
       {"a.enter", "a.down", "a.up", "a.click", "a.exit"}},
      {"mouse click stays hovering",
       [&](InputInjector& in) { in.Tap(a); },
       {"a.enter", "a.down", "a.up", "a.click"}},
      {"press and release in one frame",
       [&](InputInjector& in) {
         in.TouchBegin(1, a);
         in.TouchEnd(1, a);
         in.Step();
         in.Step();
       },
       {"a.enter", "a.down", "a.up", "a.click", "a.exit"}},
      {"slide off",
       [&](InputInjector& in) {
         in.TouchBegin(1, a);
         in.Step();
         in.TouchMove(1, nowhere);
         in.Step();
         in.TouchEnd(1, nowhere);
         in.Step();
       },
       {"a.enter", "a.down", "a.exit", "a.up"}},
      {"slide onto another",
       [&](InputInjector& in) {
         in.TouchBegin(1, a);
         in.Step();
         in.TouchMove(1, b);
         in.Step();
         in.TouchEnd(1, b);
         in.Step();
       },
       {"a.enter", "a.down", "a.exit", "b.enter", "a.up", "b.exit"}},
      {"slide off and back",
       [&](InputInjector& in) {
         in.TouchBegin(1, a);
         in.Step();
         in.TouchMove(1, nowhere);
         in.Step();
         in.TouchMove(1, a);
         in.Step();
         in.TouchEnd(1, a);
         in.Step();
       },
       {"a.enter", "a.down", "a.exit", "a.enter", "a.up", "a.click", "a.exit"}},
  };
  for (const Case& c : cases) {
    log.clear();
    c.play(*inject);
    EXPECT_EQ(log, c.expected) << c.name;
    inject->MoveTo(nowhere);  // park the mouse between cases
    inject->Step();
  }
}

TEST_F(PointerEventsTest, EventsGoToTheFirstHandlerUpwardsAndSkipDisabledOnes) {
  auto& parent = scene->CreateGameObject("parent");
  auto& parentLog = parent.AddComponent<PointerLog>(log);
  auto& child = Box("child", {0, 0, 0}, {10, 10}, &parent.transform());
  auto& childLog = child.AddComponent<PointerLog>(log);
  childLog.setEnabled(false);
  inject->TouchBegin(1, ScreenOf({0, 0, 0}));
  inject->Step();
  inject->TouchEnd(1, ScreenOf({0, 0, 0}));
  inject->Step();
  // Enter and exit reach every object of the hovered chain; the rest the first handler.
  EXPECT_EQ(log, (Strings{"parent.enter", "parent.down", "parent.up", "parent.click", "parent.exit"}));
  (void)parentLog;

  log.clear();
  childLog.setEnabled(true);
  inject->TouchBegin(1, ScreenOf({0, 0, 0}));
  inject->Step();
  inject->TouchEnd(1, ScreenOf({0, 0, 0}));
  inject->Step();
  EXPECT_EQ(log, (Strings{"child.enter", "parent.enter", "child.down", "child.up", "child.click",
                          "child.exit", "parent.exit"}));
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndCarriesWorldPositions) {
  auto& o = Box("m", {0, 0, 0}, {20, 20});
  auto& drag = o.AddComponent<DragLog>(log);
  const Vector2 start = ScreenOf({0, 0, 0});
  const float threshold = events().dragThreshold;

  // Inside the threshold nothing drags and the release still clicks.
  inject->DragPath({start, start + Vector2{threshold, 0}});
  EXPECT_EQ(log, (Strings{"m.enter", "m.down", "m.up", "m.click"}));

  log.clear();
  drag.worlds.clear();
  inject->DragPath({start, ScreenOf({2, 0, 0}), ScreenOf({4, 1, 0}), ScreenOf({5, 3, 0})});
  EXPECT_EQ(log, (Strings{"m.down", "m.begindrag", "m.drag", "m.drag", "m.drag", "m.up", "m.enddrag"}));
  ASSERT_EQ(drag.worlds.size(), 7u);
  const Vector3 expected[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {4, 1, 0}, {5, 3, 0}, {5, 3, 0}, {5, 3, 0}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_NEAR(drag.worlds[i].x, expected[i].x, 1e-3f) << log[i];
    EXPECT_NEAR(drag.worlds[i].y, expected[i].y, 1e-3f) << log[i];
  }

  // Off every collider the world position is the map plane under the pointer.
  log.clear();
  drag.worlds.clear();
  inject->DragPath({start, ScreenOf({40, -20, 0})});
  ASSERT_GE(drag.worlds.size(), 3u);
  EXPECT_EQ(log[0], "m.down") << "the mouse still hovers m";
  EXPECT_EQ(log[1], "m.exit");
  EXPECT_EQ(log[2], "m.begindrag");
  EXPECT_NEAR(drag.worlds[2].x, 40, 1e-3f);
  EXPECT_NEAR(drag.worlds[2].y, -20, 1e-3f);
}

TEST_F(PointerEventsTest, UIOverAWorldColliderWins) {
  auto& fake = engine.AddSystem<FakeUI>();
  Target("marker", {0, 0, 0});
  auto& button = scene->CreateUIObject("button");
  button.AddComponent<PointerLog>(log);
  const Vector2 p = ScreenOf({0, 0, 0});
  fake.object = &button;
  fake.min = p - Vector2{50, 50};
  fake.max = p + Vector2{50, 50};
  inject->TouchBegin(1, p + Vector2{0, 20});
  inject->Step();
  inject->TouchEnd(1, p + Vector2{0, 20});
  inject->Step();
  EXPECT_EQ(log, (Strings{"button.enter", "button.down", "button.up", "button.click", "button.exit"}));
  Vector3 plane;
  ASSERT_TRUE(camera->ScreenPointToPlane(p + Vector2{0, 20}, plane));
  const auto& worlds = button.GetComponent<PointerLog>()->worlds;
  EXPECT_NEAR(worlds[0].y, plane.y, 1e-4f) << "UI hits report the map point under the pointer";

  // Beside the UI rectangle the marker is reached again.
  log.clear();
  fake.max = p - Vector2{1, 1};
  inject->TouchBegin(1, p + Vector2{0, 20});
  inject->Step();
  EXPECT_EQ(log, (Strings{"marker.enter", "marker.down"}));
}

TEST_F(PointerEventsTest, EveryTouchHasItsOwnPointer) {
  Target("a", {0, 0, 0});
  Target("b", {30, 0, 0});
  inject->TouchBegin(1, ScreenOf({0, 0, 0}));
  inject->TouchBegin(2, ScreenOf({30, 0, 0}));
  inject->Step();
  EXPECT_EQ(log, (Strings{"a.enter", "a.down", "b.enter", "b.down"}));
  log.clear();
  inject->TouchEnd(2, ScreenOf({30, 0, 0}));
  inject->Step();
  inject->TouchEnd(1, ScreenOf({0, 0, 0}));
  inject->Step();
  EXPECT_EQ(log, (Strings{"b.up", "b.click", "b.exit", "a.up", "a.click", "a.exit"}));
}

TEST_F(PointerEventsTest, PressFocusesATextTargetAndTypedTextReachesIt) {
  auto& nameField = Box("name", {0, 0, 0});
  auto& name = nameField.AddComponent<TextField>(log);
  auto& otherField = Box("other", {30, 0, 0});
  auto& other = otherField.AddComponent<TextField>(log);
  Box("map", {0, 40, 0});

  inject->Tap(ScreenOf({0, 0, 0}));
  EXPECT_EQ(events().focused(), &name);
  inject->Type("Zwol");
  inject->input().TextInput("e");
  inject->input().KeyDown(Key::Backspace);
  inject->input().TextInput("le");
  inject->PressKey(Key::Enter);
  EXPECT_EQ(name.text, "Zwolle");
  EXPECT_EQ(log, (Strings{"name.submit:Zwolle"}));

  log.clear();
  inject->Tap(ScreenOf({30, 0, 0}));
  EXPECT_EQ(log, (Strings{"name.focuslost"}));
  inject->Type("x");
  EXPECT_EQ(other.text, "x");
  EXPECT_EQ(name.text, "Zwolle");

  log.clear();
  inject->Tap(ScreenOf({0, 40, 0}));
  EXPECT_EQ(log, (Strings{"other.focuslost"}));
  EXPECT_EQ(events().focused(), nullptr);
  inject->Type("y");
  EXPECT_EQ(other.text, "x");
}

TEST_F(PointerEventsTest, DestroyedPressTargetGetsNoRelease) {
  auto& a = Target("a", {0, 0, 0});
  inject->TouchBegin(1, ScreenOf({0, 0, 0}));
  inject->Step();
  scene->Destroy(a);
  inject->Step();
  inject->TouchEnd(1, ScreenOf({0, 0, 0}));
  inject->Step();
  EXPECT_EQ(log, (Strings{"a.enter", "a.down"}));
}
