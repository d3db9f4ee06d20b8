#include "engine/input/InputInjector.h"

#include "engine/input/InputSystems.h"
#include "engine/render/Camera.h"

InputInjector::InputInjector(Engine& engine, float frameSeconds)
    : engine_(engine), input_(&AddInputSystems(engine)), frameSeconds_(frameSeconds) {}

void InputInjector::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.Step(frameSeconds_);
}

void InputInjector::Press(Vector2 screen) {
  last_ = screen;
  input_->MouseMove(screen);
  input_->MouseDown(screen);
}

void InputInjector::MoveTo(Vector2 screen) {
  last_ = screen;
  input_->MouseMove(screen);
}

void InputInjector::Release(Vector2 screen) {
  last_ = screen;
  input_->MouseUp(screen);
}

void InputInjector::Tap(Vector2 screen) {
  Press(screen);
  Step();
  Release(screen);
  Step();
}

void InputInjector::DragPath(const std::vector<Vector2>& path) {
  if (path.empty()) return;
  Press(path.front());
  Step();
  for (size_t i = 1; i < path.size(); ++i) {
    MoveTo(path[i]);
    Step();
  }
  Release(path.back());
  Step();
}

void InputInjector::Drag(Vector2 from, Vector2 to, int steps) {
  std::vector<Vector2> path{from};
  for (int i = 1; i <= steps; ++i)
    path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  DragPath(path);
}

void InputInjector::PressKey(Key key) {
  input_->KeyDown(key);
  Step();
  input_->KeyUp(key);
  Step();
}

void InputInjector::Type(std::string_view utf8) {
  input_->TextInput(utf8);
  Step();
}

Vector2 InputInjector::WorldToScreen(const Engine& engine, Vector3 world) {
  const Camera* cam = Camera::main(engine);
  return cam ? cam->WorldToScreenPoint(world).xy() : Vector2{};
}
