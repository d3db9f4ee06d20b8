#ifdef WL_DESKTOP_BACKEND
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlEventPump.h"

namespace {

using Type = PlatformEvent::Type;

// A HiDPI window: 400x300 points drawn on 800x600 pixels.
SurfaceMetrics HiDpi() {
  SurfaceMetrics m;
  m.windowWidth = 400;
  m.windowHeight = 300;
  m.drawableWidth = 800;
  m.drawableHeight = 600;
  return m;
}

TEST(SdlEventPumpTest, MouseButtonsArriveInYUpPixels) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  PlatformEvent out;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::MouseDown);
  EXPECT_EQ(out.button, 0);
  EXPECT_FLOAT_EQ(out.position.x, 200);
  EXPECT_FLOAT_EQ(out.position.y, 600 - 100);

  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_RIGHT;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::MouseUp);
  EXPECT_EQ(out.button, 1);

  e.type = SDL_MOUSEMOTION;
  e.motion.which = 0;
  e.motion.x = 0;
  e.motion.y = 0;
  e.motion.xrel = 10;
  e.motion.yrel = 5;  // down the window is down the screen
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::MouseMove);
  EXPECT_FLOAT_EQ(out.position.y, 600);
  EXPECT_FLOAT_EQ(out.delta.x, 20);
  EXPECT_FLOAT_EQ(out.delta.y, -10);
}

TEST(SdlEventPumpTest, FingersKeepTheirIdsAndTouchMiceAreDropped) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 3;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  PlatformEvent out;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::FingerDown);
  EXPECT_EQ(out.fingerId, 7);
  EXPECT_FLOAT_EQ(out.position.x, 200);
  EXPECT_FLOAT_EQ(out.position.y, 450);

  e.type = SDL_FINGERMOTION;
  e.tfinger.fingerId = 8;
  e.tfinger.dy = 0.1f;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::FingerMove);
  EXPECT_EQ(out.fingerId, 8);
  EXPECT_FLOAT_EQ(out.delta.y, -60);

  e.type = SDL_FINGERUP;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::FingerUp);

  // The mouse that SDL makes out of a finger, and the finger it makes out of the mouse.
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  EXPECT_FALSE(SdlEventPump::Translate(mouse, HiDpi(), out));
  mouse.type = SDL_MOUSEMOTION;
  mouse.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(SdlEventPump::Translate(mouse, HiDpi(), out));
  e.tfinger.touchId = SDL_MOUSE_TOUCHID;
  EXPECT_FALSE(SdlEventPump::Translate(e, HiDpi(), out));
}

TEST(SdlEventPumpTest, WheelKeysAndText) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.5f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  PlatformEvent out;
  ASSERT_TRUE(SdlEventPump::Translate(e, HiDpi(), out));
  EXPECT_EQ(out.type, Type::Wheel);
  EXPECT_FLOAT_EQ(out.delta.y, -1.5f);

  struct KeyCase {
    SDL_Keycode sym;
    Key key;
  };
  for (const KeyCase& k : {KeyCase{SDLK_ESCAPE, Key::Escape}, KeyCase{SDLK_AC_BACK, Key::Escape},
                           KeyCase{SDLK_RETURN, Key::Enter}, KeyCase{SDLK_KP_ENTER, Key::Enter},
                           KeyCase{SDLK_BACKSPACE, Key::Backspace}, KeyCase{SDLK_DELETE, Key::Delete},
                           KeyCase{SDLK_LEFT, Key::Left}, KeyCase{SDLK_END, Key::End}}) {
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = k.sym;
    ASSERT_TRUE(SdlEventPump::Translate(key, HiDpi(), out)) << k.sym;
    EXPECT_EQ(out.type, Type::KeyUp);
    EXPECT_EQ(out.key, k.key);
  }
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_F13;
  EXPECT_FALSE(SdlEventPump::Translate(other, HiDpi(), out));
  // Repeats of a held key are marked, for Input to tell presses from repetitions.
  other.key.repeat = 1;
  other.key.keysym.sym = SDLK_BACKSPACE;
  ASSERT_TRUE(SdlEventPump::Translate(other, HiDpi(), out));
  EXPECT_EQ(out.type, Type::KeyDown);
  EXPECT_TRUE(out.repeat);

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "\xC3\xA2", sizeof(text.text.text));  // â
  ASSERT_TRUE(SdlEventPump::Translate(text, HiDpi(), out));
  EXPECT_EQ(out.type, Type::TextInput);
  EXPECT_EQ(out.text, "\xC3\xA2");
}

}  // namespace
#endif
