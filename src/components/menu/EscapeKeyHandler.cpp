#include "components/menu/EscapeKeyHandler.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void EscapeKeyHandler::Update() {
  const Input* input = engine().GetSystem<Input>();
  if (input && input->GetKeyUp(Key::Escape) && OnEscaped.HasListeners()) OnEscaped.Invoke();
}
