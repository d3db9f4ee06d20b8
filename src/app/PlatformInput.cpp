#include "app/PlatformInput.h"

#include "engine/core/HostExchange.h"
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
      case Type::FileDropped:
      case Type::FilePicked:
      case Type::Copied:
        break;
    }
  }
}

void FeedExchange(const std::vector<PlatformEvent>& events, HostExchange& exchange) {
  using Type = PlatformEvent::Type;
  using Kind = HostExchange::Arrival::Kind;
  for (const PlatformEvent& e : events) {
    if (e.type == Type::FileDropped) {
      exchange.Arrive({Kind::DroppedFile, e.text, ""});
    } else if (e.type == Type::FilePicked) {
      exchange.Arrive({Kind::PickedFile, e.name, e.text});
    } else if (e.type == Type::Copied) {
      exchange.CopyAnswered(e.copied);
    }
  }
}
