#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"

Input::Input(Engine& engine) : engine_(engine) {
  queue_.reserve(64);
  carry_.reserve(64);
  pendingText_.reserve(64);
  frameText_.reserve(64);
}

void Input::MouseMove(Vector2 screen) { queue_.push_back({Type::MouseMove, 0, true, screen}); }
void Input::MouseDown(Vector2 screen, int button) {
  RawEvent e{Type::MouseDown, 0, button == 0, screen};
  e.button = button;
  queue_.push_back(e);
}
void Input::MouseUp(Vector2 screen, int button) {
  RawEvent e{Type::MouseUp, 0, button == 0, screen};
  e.button = button;
  queue_.push_back(e);
}
void Input::Wheel(Vector2 steps) { queue_.push_back({Type::Wheel, 0, false, steps}); }
void Input::TouchBegin(int64_t finger, Vector2 screen) {
  queue_.push_back({Type::TouchBegin, finger, false, screen});
}
void Input::TouchMove(int64_t finger, Vector2 screen) {
  queue_.push_back({Type::TouchMove, finger, false, screen});
}
void Input::TouchEnd(int64_t finger, Vector2 screen) {
  queue_.push_back({Type::TouchEnd, finger, false, screen});
}
void Input::TouchCancel(int64_t finger, Vector2 screen) {
  queue_.push_back({Type::TouchCancel, finger, false, screen});
}
void Input::KeyDown(Key key, bool repeat) {
  RawEvent e(Type::KeyDown);
  e.key = key;
  e.repeat = repeat;
  queue_.push_back(e);
}
void Input::KeyUp(Key key) {
  RawEvent e(Type::KeyUp);
  e.key = key;
  queue_.push_back(e);
}
void Input::TextInput(std::string_view utf8) {
  if (utf8.empty()) return;
  RawEvent e(Type::Text);
  e.textBegin = static_cast<uint32_t>(pendingText_.size());
  pendingText_.append(utf8);
  e.textEnd = static_cast<uint32_t>(pendingText_.size());
  queue_.push_back(e);
}

bool Input::IsMouseTouch(const Touch& touch) const {
  for (const Record& r : records_) {
    if (r.mouse) return r.touch.fingerId == touch.fingerId;
  }
  return false;
}

bool Input::GetMouseButton(int button) const {
  if (button < 0 || button > 2) return false;
  if (button == 0) {
    for (const Record& r : records_) {
      if (r.mouse) return r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled;
    }
    return false;
  }
  return buttonHeld_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) const {
  if (button < 0 || button > 2) return false;
  if (button == 0) {
    for (const Record& r : records_) {
      if (r.mouse) return r.touch.phase == TouchPhase::Began;
    }
    return false;
  }
  return buttonDown_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const {
  if (button < 0 || button > 2) return false;
  if (button == 0) {
    for (const Record& r : records_) {
      if (r.mouse) return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    }
    return false;
  }
  return buttonUp_[static_cast<size_t>(button)];
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
  if (std::find(warnedAxes_.begin(), warnedAxes_.end(), name) == warnedAxes_.end()) {
    warnedAxes_.emplace_back(name);
    Log::Warning(std::string("Input axis \"") + std::string(name) +
                 "\" is not set up; use \"Mouse X\" or \"Mouse Y\".");
  }
  return 0;
}

const Touch& Input::GetTouch(int index) const {
  static const Touch kNoTouch{-1, {}, {}, TouchPhase::Ended};
  if (index < 0 || index >= touchCount()) return kNoTouch;
  return touches_[static_cast<size_t>(index)];
}

TextEdit Input::GetTextEdit(int index) const {
  if (index < 0 || index >= textEditCount()) return {};
  const Edit& e = edits_[static_cast<size_t>(index)];
  return {e.kind, std::string_view(frameText_).substr(e.begin, e.end - e.begin)};
}

Input::Record* Input::FindRecord(const RawEvent& e) {
  for (Record& r : records_) {
    if (e.mouse ? r.mouse : (!r.mouse && r.finger == e.finger)) return &r;
  }
  return nullptr;
}

int Input::LowestFreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = false;
    for (const Record& r : records_) used = used || r.touch.fingerId == id;
    if (!used) return id;
  }
}

void Input::BeginFrame() {
  if (frame_ == engine_.time().frameCount) return;
  frame_ = engine_.time().frameCount;

  // Touches that ended last frame are gone; the others start the frame stationary.
  std::erase_if(records_, [](const Record& r) {
    return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
  });
  for (Record& r : records_) {
    r.frameStart = r.touch.position;
    r.touch.phase = TouchPhase::Stationary;
    r.beganThisFrame = false;
  }
  const bool mouseWasPresent = mousePresent_;
  mouseFrameStart_ = mousePosition_;
  scroll_ = {};
  buttonDown_ = {};
  buttonUp_ = {};
  keyDown_ = {};
  keyUp_ = {};
  keyUpTaken_ = {};
  keyDownTaken_ = {};
  keyPressed_ = {};
  keyPressTaken_ = {};
  frameText_.clear();
  edits_.clear();

  blocked_.clear();
  mouseBlocked_ = false;
  carry_.clear();
  for (const RawEvent& e : queue_) {
    const bool sequenced = e.mouse || e.type == Type::TouchBegin || e.type == Type::TouchMove ||
                           e.type == Type::TouchEnd || e.type == Type::TouchCancel;
    if (!sequenced) {
      Apply(e);
      continue;
    }
    const bool waiting =
        e.mouse ? mouseBlocked_ : std::find(blocked_.begin(), blocked_.end(), e.finger) != blocked_.end();
    if (waiting || !ApplySequenced(e)) {
      if (!waiting) {
        if (e.mouse) {
          mouseBlocked_ = true;
        } else {
          blocked_.push_back(e.finger);
        }
      }
      carry_.push_back(e);
    }
  }
  queue_.swap(carry_);
  carry_.clear();
  pendingText_.clear();

  touches_.clear();
  for (Record& r : records_) {
    r.touch.deltaPosition = r.beganThisFrame ? Vector2{} : r.touch.position - r.frameStart;
    touches_.push_back(r.touch);
  }
  mouseDelta_ = mouseWasPresent ? mousePosition_ - mouseFrameStart_ : Vector2{};
  // Frames on demand: a finger or button down (drags, holds, a touch ending), events held
  // back for the next frame or a key held keep the frames coming.
  const bool keyHeld = std::find(keyHeld_.begin(), keyHeld_.end(), true) != keyHeld_.end();
  if (!records_.empty() || !queue_.empty() || keyHeld) engine_.RequestFrame();
}

bool Input::ApplySequenced(const RawEvent& e) {
  Record* r = FindRecord(e);
  auto ended = [](const Record& rec) {
    return rec.touch.phase == TouchPhase::Ended || rec.touch.phase == TouchPhase::Canceled;
  };
  switch (e.type) {
    case Type::MouseMove:
      if (r && (ended(*r) || r->beganThisFrame)) return false;
      mousePresent_ = true;
      mousePosition_ = e.pos;
      if (r) {
        r->touch.position = e.pos;
        if (r->touch.phase == TouchPhase::Stationary && e.pos != r->frameStart)
          r->touch.phase = TouchPhase::Moved;
      }
      return true;
    case Type::MouseDown:
    case Type::TouchBegin:
      if (r && ended(*r)) return false;  // the old touch shows its end first
      if (e.mouse) {
        mousePresent_ = true;
        mousePosition_ = e.pos;
      }
      if (r) {  // a second begin without an end: take it as a move
        r->touch.position = e.pos;
        if (r->touch.phase == TouchPhase::Stationary && e.pos != r->frameStart)
          r->touch.phase = TouchPhase::Moved;
        return true;
      }
      {
        Record rec;
        rec.touch.fingerId = LowestFreeFingerId();
        rec.touch.position = e.pos;
        rec.touch.phase = TouchPhase::Began;
        rec.finger = e.finger;
        rec.mouse = e.mouse;
        rec.beganThisFrame = true;
        rec.frameStart = e.pos;
        records_.push_back(rec);
      }
      return true;
    case Type::TouchMove:
      if (!r) return true;
      if (ended(*r) || r->beganThisFrame) return false;
      r->touch.position = e.pos;
      if (r->touch.phase == TouchPhase::Stationary && e.pos != r->frameStart)
        r->touch.phase = TouchPhase::Moved;
      return true;
    case Type::MouseUp:
    case Type::TouchEnd:
    case Type::TouchCancel:
      if (e.mouse) {
        mousePresent_ = true;
        mousePosition_ = e.pos;
      }
      if (!r) return true;
      if (r->beganThisFrame || ended(*r)) return false;
      r->touch.position = e.pos;
      r->touch.phase = e.type == Type::TouchCancel ? TouchPhase::Canceled : TouchPhase::Ended;
      return true;
    default:
      return true;
  }
}

void Input::Apply(const RawEvent& e) {
  switch (e.type) {
    case Type::MouseDown:
    case Type::MouseUp: {
      // Right and middle buttons: plain flags, no touch.
      if (e.button < 1 || e.button > 2) return;
      const auto b = static_cast<size_t>(e.button);
      mousePresent_ = true;
      mousePosition_ = e.pos;
      if (e.type == Type::MouseDown && !buttonHeld_[b]) {
        buttonHeld_[b] = true;
        buttonDown_[b] = true;
      } else if (e.type == Type::MouseUp && buttonHeld_[b]) {
        buttonHeld_[b] = false;
        buttonUp_[b] = true;
      }
      return;
    }
    case Type::Wheel:
      scroll_ += e.pos;
      return;
    case Type::KeyDown: {
      const size_t k = Index(e.key);
      if (!keyHeld_[k] && !e.repeat) keyDown_[k] = true;
      if (!keyHeld_[k] || e.repeat) keyPressed_[k] = true;
      keyHeld_[k] = true;
      if (e.key == Key::Backspace) edits_.push_back({TextEdit::Kind::Backspace, 0, 0});
      if (e.key == Key::Enter) edits_.push_back({TextEdit::Kind::Submit, 0, 0});
      return;
    }
    case Type::KeyUp: {
      const size_t k = Index(e.key);
      if (keyHeld_[k]) keyUp_[k] = true;
      keyHeld_[k] = false;
      return;
    }
    case Type::Text: {
      const auto begin = static_cast<uint32_t>(frameText_.size());
      frameText_.append(pendingText_, e.textBegin, e.textEnd - e.textBegin);
      edits_.push_back({TextEdit::Kind::Text, begin, static_cast<uint32_t>(frameText_.size())});
      return;
    }
    default:
      return;
  }
}
