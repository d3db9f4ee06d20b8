#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/input/Input.h"
#include "support/LogCapture.h"

namespace {
using InputTest = InputScene;

struct Seen {
  int fingerId;
  TouchPhase phase;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> Touches(const Input& in) {
  std::vector<Seen> out;
  for (const Touch& t : in.touches()) out.push_back({t.fingerId, t.phase});
  return out;
}
void PrintTo(const Seen& s, std::ostream* os) { *os << s.fingerId << ":" << static_cast<int>(s.phase); }

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
}  // namespace

TEST_F(InputTest, TouchesCarryPhasesAndSmallFingerIds) {
  struct Frame {
    std::function<void(Input&)> events;
    std::vector<Seen> expected;
  } frames[] = {
      {[](Input& in) {
         in.TouchBegin(9001, {100, 100});
       },
       {{0, B}}},
      {[](Input&) {}, {{0, S}}},
      {[](Input& in) {
         in.TouchMove(9001, {110, 100});
         in.TouchBegin(42, {500, 500});
       },
       {{0, M}, {1, B}}},
      {[](Input& in) {
         in.TouchEnd(9001, {120, 100});
       },
       {{0, E}, {1, S}}},
      // The ended touch is gone; a new finger takes the lowest free id.
      {[](Input& in) {
         in.TouchBegin(7, {300, 300});
       },
       {{1, S}, {0, B}}},
      {[](Input& in) {
         in.TouchMove(12345, {1, 1});
       },
       {{1, S}, {0, S}}},  // unknown finger: ignored
  };
  int n = 0;
  for (const Frame& f : frames) {
    f.events(input());
    engine.Step(0.1f);
    EXPECT_EQ(Touches(input()), f.expected) << "frame " << n++;
  }
  EXPECT_EQ(input().GetTouch(1).position, (Vector2{300, 300}));
  EXPECT_EQ(input().GetTouch(2).fingerId, -1) << "past the end: an empty touch, no throw";
}

TEST_F(InputTest, MovedTouchReportsItsDeltaOfThisFrame) {
  input().TouchBegin(1, {100, 100});
  input().TouchMove(1, {105, 100});  // waits: the began frame shows where the finger went down
  engine.Step(0.1f);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{0, 0}));
  EXPECT_EQ(input().GetTouch(0).position, (Vector2{100, 100}));
  engine.Step(0.1f);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{5, 0}));
  input().TouchMove(1, {110, 90});
  input().TouchMove(1, {115, 80});
  engine.Step(0.1f);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{10, -20}));
}

TEST_F(InputTest, MouseCountsAsOneTouchAndQuickClicksAreNeverLost) {
  struct Frame {
    std::function<void(Input&)> events;
    std::vector<Seen> expected;
    bool down, held, up;
  } frames[] = {
      {[](Input& in) {
         in.MouseMove({10, 10});
       },
       {},
       false,
       false,
       false},
      // press, release, press again and release, all before one frame
      {[](Input& in) {
         in.MouseDown({20, 20});
         in.MouseUp({20, 20});
         in.MouseDown({30, 30});
         in.MouseUp({31, 30});
       },
       {{0, B}},
       true,
       true,
       false},
      {[](Input&) {}, {{0, E}}, false, false, true},
      {[](Input&) {}, {{0, B}}, true, true, false},
      {[](Input&) {}, {{0, E}}, false, false, true},
      {[](Input&) {}, {}, false, false, false},
  };
  int n = 0;
  for (const Frame& f : frames) {
    f.events(input());
    engine.Step(0.1f);
    EXPECT_EQ(Touches(input()), f.expected) << "frame " << n;
    EXPECT_EQ(input().GetMouseButtonDown(0), f.down) << "frame " << n;
    EXPECT_EQ(input().GetMouseButton(0), f.held) << "frame " << n;
    EXPECT_EQ(input().GetMouseButtonUp(0), f.up) << "frame " << n;
    ++n;
  }
  EXPECT_EQ(input().mousePosition(), (Vector2{31, 30}));

  // Other buttons make no touch.
  input().MouseDown({5, 5}, 1);
  engine.Step(0.1f);
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_TRUE(input().GetMouseButtonDown(1));
}

TEST_F(InputTest, MouseAndFingerTogetherAreTwoTouches) {
  input().MouseDown({10, 10});
  input().TouchBegin(3, {50, 50});
  engine.Step(0.1f);
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_TRUE(input().IsMouseTouch(input().GetTouch(0)));
  EXPECT_FALSE(input().IsMouseTouch(input().GetTouch(1)));
  EXPECT_NE(input().GetTouch(0).fingerId, input().GetTouch(1).fingerId);
}

TEST_F(InputTest, KeyUpIsTrueInTheFrameOfReleaseOnly) {
  struct Frame {
    std::function<void(Input&)> events;
    bool down, held, up;
  } frames[] = {
      {[](Input& in) { in.KeyDown(Key::Escape); }, true, true, false},
      {[](Input& in) { in.KeyDown(Key::Escape, true); }, false, true, false},  // auto-repeat
      {[](Input& in) { in.KeyUp(Key::Escape); }, false, false, true},
      {[](Input&) {}, false, false, false},
      {[](Input& in) {
         in.KeyDown(Key::Escape);
         in.KeyUp(Key::Escape);
       },
       true, false, true},
      {[](Input&) {}, false, false, false},
  };
  int n = 0;
  for (const Frame& f : frames) {
    f.events(input());
    engine.Step(0.1f);
    EXPECT_EQ(input().GetKeyDown(Key::Escape), f.down) << "frame " << n;
    EXPECT_EQ(input().GetKey(Key::Escape), f.held) << "frame " << n;
    EXPECT_EQ(input().GetKeyUp(Key::Escape), f.up) << "frame " << n;
    EXPECT_FALSE(input().GetKeyUp(Key::Enter));
    ++n;
  }
  inject->PressKey(Key::Enter);
  EXPECT_TRUE(input().GetKeyUp(Key::Enter)) << "PressKey's last frame is the frame of release";
}

TEST_F(InputTest, AKeyReleaseIsConsumedByItsFirstReaderOnly) {
  inject->PressKey(Key::Enter);
  EXPECT_TRUE(input().ConsumeKeyUp(Key::Enter));
  EXPECT_FALSE(input().ConsumeKeyUp(Key::Enter)) << "a second reader in the same frame";
  EXPECT_TRUE(input().GetKeyUp(Key::Enter)) << "the plain read still sees it";
  EXPECT_FALSE(input().ConsumeKeyUp(Key::Escape));
  inject->PressKey(Key::Enter);
  EXPECT_TRUE(input().ConsumeKeyUp(Key::Enter)) << "a new release, a new frame";
  engine.Step(0.1f);
  EXPECT_FALSE(input().ConsumeKeyUp(Key::Enter));
}

TEST_F(InputTest, MouseAxesAreThisFramesMovementTimesATenth) {
  LogCapture logs;
  input().MouseMove({500, 500});  // first sight of the mouse is no movement
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0);
  input().MouseMove({530, 480});
  input().MouseMove({540, 470});
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 4);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), -3);
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0);

  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0);
  int warnings = 0;
  for (const auto& line : logs.Lines()) warnings += line.text.find("Horizontal") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(InputTest, TypedTextAndEditKeysKeepTheirOrder) {
  input().TextInput("Gro");
  input().KeyDown(Key::Backspace);
  input().KeyDown(Key::Backspace, true);
  input().TextInput("ningé");
  input().KeyDown(Key::Enter);
  engine.Step(0.1f);
  EXPECT_EQ(input().inputString(), "Groningé");
  std::vector<std::string> edits;
  for (int i = 0; i < input().textEditCount(); ++i) {
    const TextEdit e = input().GetTextEdit(i);
    edits.push_back(e.kind == TextEdit::Kind::Text        ? std::string(e.text)
                    : e.kind == TextEdit::Kind::Backspace ? "<bs>"
                                                          : "<enter>");
  }
  EXPECT_EQ(edits, (std::vector<std::string>{"Gro", "<bs>", "<bs>", "ningé", "<enter>"}));
  engine.Step(0.1f);
  EXPECT_EQ(input().inputString(), "");
  EXPECT_EQ(input().textEditCount(), 0);
}

TEST_F(InputTest, CameraProjectionRoundTripsOnTheMapPlane) {
  struct ScreenSize {
    int width, height;
  } screens[] = {{1080, 1920}, {1920, 1080}, {800, 800}};
  const Vector3 points[] = {{0, 0, 0}, {12.5f, -30, 0}, {-40, 55, 0}, {60, 70, 0}};
  camera->transform().localPosition = {5, -8, -150};
  for (const ScreenSize& s : screens) {
    engine.screen().width = s.width;
    engine.screen().height = s.height;
    for (const Vector3& p : points) {
      const Vector2 screen = ScreenOf(p);
      Vector3 back;
      ASSERT_TRUE(camera->ScreenPointToPlane(screen, back, 0));
      EXPECT_NEAR(back.x, p.x, 1e-3f) << s.width << "x" << s.height;
      EXPECT_NEAR(back.y, p.y, 1e-3f) << s.width << "x" << s.height;
    }
    // The camera's aim point is the middle of the screen.
    EXPECT_NEAR(ScreenOf({5, -8, 0}).x, s.width / 2.0f, 1e-2f);
    EXPECT_NEAR(ScreenOf({5, -8, 0}).y, s.height / 2.0f, 1e-2f);
  }
  EXPECT_GT(ScreenOf({6, -8, 0}).x, ScreenOf({5, -8, 0}).x) << "world +x is screen right";
  EXPECT_GT(ScreenOf({5, -7, 0}).y, ScreenOf({5, -8, 0}).y) << "world +y is screen up";
}
