#include "app/PlatformInput.h"

#include "engine/input/Input.h"

void FeedInput(const std::vector<PlatformEvent>& events, Input& input) {
  using Type = PlatformEvent::Type;
  for (const PlatformEvent& e : events) {
    switch (e.type) {
      case Type::MouseMove:
        input.MouseMove(e.position);
        break;
      case Type::MouseDown:
        input.MouseDown(e.position, e.button);
        break;
      case Type::MouseUp:
        input.MouseUp(e.position, e.button);
        break;
      case Type::FingerDown:
        input.TouchBegin(e.fingerId, e.position);
        break;
      case Type::FingerMove:
        input.TouchMove(e.fingerId, e.position);
        break;
      case Type::FingerUp:
        input.TouchEnd(e.fingerId, e.position);
        break;
      case Type::Wheel:
        input.Wheel(e.delta);
        break;
      case Type::KeyDown:
        input.KeyDown(e.key, e.repeat);
        break;
      case Type::KeyUp:
        input.KeyUp(e.key);
        break;
      case Type::TextInput:
        input.TextInput(e.text);
        break;
      case Type::ControlPressed:
      case Type::ControlFocused:
      case Type::Quit:
      case Type::Resized:
      case Type::Exposed:
        break;
    }
  }
}
