#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvents.h"

// One piece of typed input of this frame, in typing order (what a focused text field gets).
struct TextEdit {
  enum class Kind { Text, Backspace, Submit };
  Kind kind = Kind::Text;
  std::string_view text;  // UTF-8, for Kind::Text; valid until the next frame
};

// Touches, mouse, wheel, keys and typed text. The platform feeds raw events at any time;
// they take effect at the start of the next frame (EarlyUpdate), and components read the
// frame's state during it. The mouse counts as one touch while its left button is down.
// A touch shows where it began in its Began frame, and a press and a release that arrive
// in one frame still show Began and then Ended on two consecutive frames: the finger's
// later events wait a frame.
class Input : public EngineSystem {
 public:
  explicit Input(Engine& engine);

  // Fed by the platform. Screen pixels, origin lower left, y up; finger ids are the
  // platform's own (the touches carry small ids of their own, lowest free first).
  void MouseMove(Vector2 screen);
  void MouseDown(Vector2 screen, int button = 0);
  void MouseUp(Vector2 screen, int button = 0);
  void Wheel(Vector2 steps);  // y > 0: rolled away from the user
  void TouchBegin(int64_t finger, Vector2 screen);
  void TouchMove(int64_t finger, Vector2 screen);
  void TouchEnd(int64_t finger, Vector2 screen);
  void TouchCancel(int64_t finger, Vector2 screen);
  // A held key repeats with repeat = true: GetKeyDown ignores repeats, text fields do not.
  void KeyDown(Key key, bool repeat = false);
  void KeyUp(Key key);
  void TextInput(std::string_view utf8);

  // Applies the queued events; runs once per frame however often it is called (the event
  // system calls it too, so the order of systems does not matter).
  void BeginFrame();
  void EarlyUpdate() override { BeginFrame(); }
  // Events held back for the next frame (a touch that began and ended between two frames
  // ends in the frame after the one it began in).
  bool eventsHeldBack() const { return !queue_.empty(); }

  // The touches of this frame in the order they began, ended ones included in their last frame.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // An index outside the list reads as an empty touch (finger -1, ended).
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  bool IsMouseTouch(const Touch& touch) const;

  bool mousePresent() const { return mousePresent_; }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  // Buttons 0 (left), 1 (right), 2 (middle); the left one follows the mouse touch's phases.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  bool GetKey(Key key) const { return keyHeld_[Index(key)]; }
  bool GetKeyDown(Key key) const { return keyDown_[Index(key)]; }
  bool GetKeyUp(Key key) const { return keyUp_[Index(key)]; }
  // The key's release for the one reader that acts on it: true for the first asker in the
  // frame of the release, false for every later one (so Enter that opens a view does not
  // also press that view's button in the same frame).
  bool ConsumeKeyUp(Key key) {
    if (!keyUp_[Index(key)] || keyUpTaken_[Index(key)]) return false;
    keyUpTaken_[Index(key)] = true;
    return true;
  }

  // The key's press (not a repeat) for the one reader that acts on it, as ConsumeKeyUp.
  bool ConsumeKeyDown(Key key) {
    if (!keyDown_[Index(key)] || keyDownTaken_[Index(key)]) return false;
    keyDownTaken_[Index(key)] = true;
    return true;
  }
  // A press or a held key's repetition this frame, for the one reader that acts on it
  // (moving a focus along while an arrow is held).
  bool ConsumeKeyPress(Key key) {
    if (!keyPressed_[Index(key)] || keyPressTaken_[Index(key)]) return false;
    keyPressTaken_[Index(key)] = true;
    if (keyDown_[Index(key)]) keyDownTaken_[Index(key)] = true;
    return true;
  }

  // "Mouse X" and "Mouse Y": the mouse's movement this frame in pixels times 0.1; any other
  // name reads 0 (and is logged once).
  float GetAxis(std::string_view name) const;
  static constexpr float kMouseAxisScale = 0.1f;

  std::string_view inputString() const { return frameText_; }
  int textEditCount() const { return static_cast<int>(edits_.size()); }
  TextEdit GetTextEdit(int index) const;  // outside the list: empty text

 private:
  enum class Type {
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
    Text
  };
  struct RawEvent {
    RawEvent(Type t, int64_t f = 0, bool m = false, Vector2 p = {}) : type(t), finger(f), mouse(m), pos(p) {}
    Type type;
    int64_t finger = 0;
    bool mouse = false;  // belongs to the mouse touch's sequence
    Vector2 pos;
    int button = 0;
    Key key = Key::Escape;
    bool repeat = false;
    uint32_t textBegin = 0, textEnd = 0;
  };
  struct Record {
    Touch touch;
    int64_t finger;
    bool mouse;
    bool beganThisFrame;
    Vector2 frameStart;
  };
  struct Edit {
    TextEdit::Kind kind;
    uint32_t begin, end;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  // False when the event has to wait for the next frame.
  bool ApplySequenced(const RawEvent& e);
  void Apply(const RawEvent& e);
  Record* FindRecord(const RawEvent& e);
  int LowestFreeFingerId() const;

  Engine& engine_;
  int64_t frame_ = -1;
  std::vector<RawEvent> queue_, carry_;
  std::vector<int64_t> blocked_;  // sequences waiting for the next frame (mouse: kMouseSeq)
  bool mouseBlocked_ = false;
  std::string pendingText_, frameText_;
  std::vector<Edit> edits_;
  std::vector<Record> records_;
  std::vector<Touch> touches_;

  bool mousePresent_ = false;
  Vector2 mousePosition_, mouseFrameStart_, mouseDelta_, scroll_;
  std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
  static constexpr size_t kKeys = EnumNames<Key>::names.size();
  std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{}, keyUpTaken_{}, keyDownTaken_{}, keyPressed_{},
      keyPressTaken_{};
  mutable std::vector<std::string> warnedAxes_;
};
