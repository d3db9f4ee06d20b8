#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/input/Key.h"

// One raw input event of the platform, already in the engine's screen pixels (origin lower
// left, y up). Touches synthesised from the mouse or mouse events synthesised from touches
// never appear: each contact arrives once.
struct PlatformEvent {
  enum class Type {
    Quit,
    Resized,  // the drawing surface changed size or pixel scale
    Exposed,  // the window's picture was lost (uncovered, restored): draw it again
    MouseDown,
    MouseMove,
    MouseUp,
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,  // delta.y > 0 scrolls away from the user
    KeyDown,
    KeyUp,
    TextInput,       // text holds UTF-8
    ControlPressed,  // a control pressed on the platform's mirror of them (control holds its id)
    ControlFocused,  // a control focused there
    FileDropped,     // a file dropped on the window: text holds its path
    FilePicked,      // the file the player chose when asked: name and text hold its name and text
    Copied,          // the answer to CopyText: copied says whether the text reached the clipboard
  };
  Type type = Type::Quit;
  Vector2 position;
  Vector2 delta;
  int button = 0;          // mouse: 0 left, 1 right, 2 middle
  long long fingerId = 0;  // touch: the device's finger id
  Key key = Key::Escape;
  bool repeat = false;  // a held key's repetition
  unsigned control = 0;
  std::string text;
  std::string name;
  bool copied = false;
};
