#include "engine/platform/web/WebInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace {

WebInput* gInput = nullptr;  // the back gesture arrives through an exported function

bool KeyOf(const char* name, Key& key) {
  struct Entry {
    const char* name;
    Key key;
  };
  static constexpr Entry kKeys[] = {
      {"Escape", Key::Escape},      {"Enter", Key::Enter},      {"Backspace", Key::Backspace},
      {"Delete", Key::Delete},      {"Tab", Key::Tab},          {" ", Key::Space},
      {"ArrowLeft", Key::Left},     {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},     {"Home", Key::Home},        {"End", Key::End},
      {"Shift", Key::Shift},        {"1", Key::Digit1},         {"2", Key::Digit2},
      {"3", Key::Digit3},           {"4", Key::Digit4},         {"GoBack", Key::Escape},
      {"BrowserBack", Key::Escape},
  };
  for (const Entry& e : kKeys) {
    if (std::strcmp(name, e.name) == 0) {
      key = e.key;
      return true;
    }
  }
  return false;
}

// One character typed: a key name of a single code point.
bool IsCharacter(const char* key) {
  const size_t n = std::strlen(key);
  if (n == 0 || n > 4) return false;
  const unsigned char lead = static_cast<unsigned char>(key[0]);
  const size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return expected == n && (lead >= 0x20 || n > 1) && lead != 0x7F;
}

int MouseButton(unsigned short button) {
  switch (button) {
    case 0:
      return 0;  // left
    case 1:
      return 2;  // middle
    case 2:
      return 1;  // right
    default:
      return -1;
  }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  PlatformEvent out;
  out.position = input.ToPixels(e->targetX, e->targetY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP:
      out.button = MouseButton(e->button);
      if (out.button < 0) return EM_FALSE;
      out.type =
          type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PlatformEvent::Type::MouseDown : PlatformEvent::Type::MouseUp;
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: {
      out.type = PlatformEvent::Type::MouseMove;
      const Vector2 origin = input.ToPixels(0, 0);
      out.delta = input.ToPixels(e->movementX, e->movementY) - origin;
      break;
    }
    default:
      return EM_FALSE;
  }
  input.Push(std::move(out));
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && input.onRelease) input.onRelease();
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  PlatformEvent::Type kind = PlatformEvent::Type::FingerMove;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = PlatformEvent::Type::FingerDown;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
    kind = PlatformEvent::Type::FingerUp;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    PlatformEvent out;
    out.type = kind;
    out.fingerId = t.identifier;
    out.position = input.ToPixels(t.targetX, t.targetY);
    input.Push(std::move(out));
  }
  if (kind == PlatformEvent::Type::FingerUp && input.onRelease) input.onRelease();
  return EM_TRUE;  // no mouse made from the touch, no scrolling or zooming of the page
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  // Pixels (about a hundred per notch), lines (three per notch) or pages, to notches; the
  // browser's y grows towards the user, the engine's away.
  const double perNotch = e->deltaMode == DOM_DELTA_PIXEL ? 100 : e->deltaMode == DOM_DELTA_LINE ? 3 : 1;
  PlatformEvent out;
  out.type = PlatformEvent::Type::Wheel;
  out.delta = {static_cast<float>(e->deltaX / perNotch), static_cast<float>(-e->deltaY / perNotch)};
  out.position = input.ToPixels(e->mouse.targetX, e->mouse.targetY);
  input.Push(std::move(out));
  return EM_TRUE;
}

// clang-format off
EM_JS(int, wl_input_text_focused, (), {
  return Module.wlTextInput && document.activeElement === Module.wlTextInput ? 1 : 0;
});
// clang-format on

// Keys the page's text input edits with while it has the focus.
bool EditsText(const EmscriptenKeyboardEvent& e) {
  Key key;
  if (!KeyOf(e.key, key)) return true;  // characters, and keys the game has no use for
  return key != Key::Enter && key != Key::Escape && key != Key::Tab;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;  // the browser's own shortcuts
  if (input.typing() && EditsText(*e) && wl_input_text_focused()) return EM_FALSE;
  PlatformEvent out;
  if (KeyOf(e->key, out.key)) {
    out.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
    out.repeat = e->repeat;
    // Keys that type as well: a text field gets the character.
    const bool typed = type == EMSCRIPTEN_EVENT_KEYDOWN && (out.key == Key::Space || IsCharacter(e->key));
    input.Push(out);
    if (typed) {
      PlatformEvent text;
      text.type = PlatformEvent::Type::TextInput;
      text.text = out.key == Key::Space ? " " : e->key;
      input.Push(std::move(text));
    }
    return EM_TRUE;
  }
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && IsCharacter(e->key)) {
    out.type = PlatformEvent::Type::TextInput;
    out.text = e->key;
    input.Push(std::move(out));
    return EM_TRUE;
  }
  return EM_FALSE;
}

// The back gesture (and the browser's back button) goes back inside the game: the page keeps
// one history entry of its own in front, put back every time it is used.
// clang-format off
EM_JS(void, wl_input_watch_back, (), {
  if (Module.wlBackWatched) return;
  Module.wlBackWatched = true;
  history.pushState({waarligt : 1}, "");
  window.addEventListener("popstate", function() {
    if (Module.wlLeaving) return;
    history.pushState({waarligt : 1}, "");
    Module._wl_web_back();
  });
});
// clang-format on

// Pasting (Ctrl+V, or the browser's menu) types the clipboard's first line, as the desktop
// does; a page field of its own keeps what is pasted into it.
// clang-format off
EM_JS(void, wl_input_watch_paste, (), {
  if (Module.wlPasteWatched) return;
  Module.wlPasteWatched = true;
  document.addEventListener("paste", function(e) {
    const target = e.target;
    if (target && (target.tagName === "INPUT" || target.tagName === "TEXTAREA")) return;
    const data = e.clipboardData && e.clipboardData.getData("text");
    if (!data) return;
    const line = data.split(String.fromCharCode(10))[0].split(String.fromCharCode(13))[0];
    if (!line) return;
    e.preventDefault();
    const size = lengthBytesUTF8(line) + 1;
    const text = _malloc(size);
    stringToUTF8(line, text, size);
    Module._wl_web_paste(text);
    _free(text);
  });
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wl_web_paste(const char* text) {
  if (!gInput || !text) return;
  PlatformEvent e;
  e.type = PlatformEvent::Type::TextInput;
  e.text = text;
  gInput->Push(std::move(e));
}

extern "C" EMSCRIPTEN_KEEPALIVE void wl_web_back() {
  if (!gInput) return;
  PlatformEvent e;
  e.type = PlatformEvent::Type::KeyDown;
  e.key = Key::Escape;
  gInput->Push(e);
  e.type = PlatformEvent::Type::KeyUp;
  gInput->Push(e);
}

// A press (press = 1) or a focus on one of the page's mirrored controls.
extern "C" EMSCRIPTEN_KEEPALIVE void wl_web_control(int id, int press) {
  if (!gInput || id <= 0) return;
  PlatformEvent e;
  e.type = press ? PlatformEvent::Type::ControlPressed : PlatformEvent::Type::ControlFocused;
  e.control = static_cast<unsigned>(id);
  gInput->Push(e);
}

WebInput::WebInput(std::string canvas) : canvas_(std::move(canvas)) {
  const char* c = canvas_.c_str();
  emscripten_set_mousedown_callback(c, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(c, this, EM_TRUE, OnMouse);
  emscripten_set_touchstart_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(c, this, EM_TRUE, OnTouch);
  emscripten_set_wheel_callback(c, this, EM_TRUE, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  gInput = this;
  wl_input_watch_back();
  wl_input_watch_paste();
}

WebInput::~WebInput() {
  const char* c = canvas_.c_str();
  emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_wheel_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  if (gInput == this) gInput = nullptr;
}

Vector2 WebInput::ToPixels(double cssX, double cssY) const {
  const float scale = screen_.pixelScale > 0 ? screen_.pixelScale : 1;
  return {static_cast<float>(cssX) * scale,
          static_cast<float>(screen_.height) - static_cast<float>(cssY) * scale};
}

void WebInput::Push(PlatformEvent event) {
  queue_.push_back(std::move(event));
  if (onInput) onInput();
}

void WebInput::Take(std::vector<PlatformEvent>& out) {
  out.clear();
  out.swap(queue_);
}
