#include "engine/platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <string>

SurfaceMetrics SurfaceMetrics::Of(SDL_Window* window) {
  SurfaceMetrics m;
  if (!window) return m;
  SDL_GetWindowSize(window, &m.windowWidth, &m.windowHeight);
  if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
    SDL_GetRendererOutputSize(renderer, &m.drawableWidth, &m.drawableHeight);
  } else {
#if SDL_VERSION_ATLEAST(2, 26, 0)
    SDL_GetWindowSizeInPixels(window, &m.drawableWidth,
                              &m.drawableHeight);  // the software renderer's surface
#endif
  }
  if (m.drawableWidth <= 0 || m.drawableHeight <= 0) {
    m.drawableWidth = m.windowWidth;
    m.drawableHeight = m.windowHeight;
  }
  return m;
}

namespace {

Vector2 WindowPointToPixels(float x, float y, const SurfaceMetrics& m) {
  const float sx =
      m.windowWidth > 0 ? static_cast<float>(m.drawableWidth) / static_cast<float>(m.windowWidth) : 1;
  const float sy =
      m.windowHeight > 0 ? static_cast<float>(m.drawableHeight) / static_cast<float>(m.windowHeight) : 1;
  return {x * sx, static_cast<float>(m.drawableHeight) - y * sy};
}

Vector2 WindowDeltaToPixels(float dx, float dy, const SurfaceMetrics& m) {
  const Vector2 origin = WindowPointToPixels(0, 0, m);
  return WindowPointToPixels(dx, dy, m) - origin;
}

// Touch positions are normalised to the window: 0..1 from the top left.
Vector2 TouchToPixels(float x, float y, const SurfaceMetrics& m) {
  return {x * static_cast<float>(m.drawableWidth), (1.0f - y) * static_cast<float>(m.drawableHeight)};
}

int MouseButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

bool KeyOf(SDL_Keycode sym, Key& key) {
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      key = Key::Escape;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      key = Key::Enter;
      return true;
    case SDLK_BACKSPACE:
      key = Key::Backspace;
      return true;
    case SDLK_DELETE:
      key = Key::Delete;
      return true;
    case SDLK_TAB:
      key = Key::Tab;
      return true;
    case SDLK_SPACE:
      key = Key::Space;
      return true;
    case SDLK_LEFT:
      key = Key::Left;
      return true;
    case SDLK_RIGHT:
      key = Key::Right;
      return true;
    case SDLK_UP:
      key = Key::Up;
      return true;
    case SDLK_DOWN:
      key = Key::Down;
      return true;
    case SDLK_HOME:
      key = Key::Home;
      return true;
    case SDLK_END:
      key = Key::End;
      return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      key = Key::Shift;
      return true;
    case SDLK_1:
    case SDLK_KP_1:
      key = Key::Digit1;
      return true;
    case SDLK_2:
    case SDLK_KP_2:
      key = Key::Digit2;
      return true;
    case SDLK_3:
    case SDLK_KP_3:
      key = Key::Digit3;
      return true;
    case SDLK_4:
    case SDLK_KP_4:
      key = Key::Digit4;
      return true;
    default:
      return false;
  }
}

// The clipboard's text as one line of typing: its first line, so a link copied with its line
// end pastes as the link.
std::string ClipboardLine() {
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  SDL_free(raw);
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  return text;
}

bool IsPaste(const SDL_KeyboardEvent& key) {
  const bool ctrl = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return (ctrl && key.keysym.sym == SDLK_v) ||
         ((key.keysym.mod & KMOD_SHIFT) && key.keysym.sym == SDLK_INSERT);
}

}  // namespace

bool SdlEventPump::Translate(const SDL_Event& e, const SurfaceMetrics& m, PlatformEvent& out) {
  using Type = PlatformEvent::Type;
  out = PlatformEvent{};
  switch (e.type) {
    case SDL_QUIT:
      out.type = Type::Quit;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = Type::Resized;
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          out.type = Type::Exposed;
          return true;
        default:
          return false;
      }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger events carry it
      out.button = MouseButtonIndex(e.button.button);
      if (out.button < 0) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
      out.position = WindowPointToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), m);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.type = Type::MouseMove;
      out.position = WindowPointToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), m);
      out.delta =
          WindowDeltaToPixels(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel), m);
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.type = Type::Wheel;
      out.delta = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
#if SDL_VERSION_ATLEAST(2, 26, 0)
      out.position =
          WindowPointToPixels(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY), m);
#endif
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // the mouse events carry it
      out.type = e.type == SDL_FINGERDOWN ? Type::FingerDown
                 : e.type == SDL_FINGERUP ? Type::FingerUp
                                          : Type::FingerMove;
      out.fingerId = static_cast<long long>(e.tfinger.fingerId);
      out.position = TouchToPixels(e.tfinger.x, e.tfinger.y, m);
      out.delta = {e.tfinger.dx * static_cast<float>(m.drawableWidth),
                   -e.tfinger.dy * static_cast<float>(m.drawableHeight)};
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Pasting types what the clipboard holds.
      if (IsPaste(e.key)) {
        if (e.type == SDL_KEYUP) return false;
        out.type = Type::TextInput;
        out.text = ClipboardLine();
        return !out.text.empty();
      }
      if (!KeyOf(e.key.keysym.sym, out.key)) return false;
      out.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
      out.repeat = e.key.repeat != 0;
      return true;
    case SDL_TEXTINPUT:
      out.type = Type::TextInput;
      out.text = e.text.text;
      return true;
    case SDL_DROPFILE:
      if (!e.drop.file) return false;
      out.type = Type::FileDropped;
      out.text = e.drop.file;
      return true;
    default:
      return false;
  }
}

void SdlEventPump::Poll(SDL_Window* window, std::vector<PlatformEvent>& out) {
  out.clear();
  metrics_ = SurfaceMetrics::Of(window);
  SDL_Event event;
  PlatformEvent translated;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      metrics_ = SurfaceMetrics::Of(window);
    if (Translate(event, metrics_, translated)) out.push_back(std::move(translated));
    if (event.type == SDL_DROPFILE) SDL_free(event.drop.file);  // SDL hands the path over
  }
}
