#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises OnEscaped when the escape key is released (the back key of a phone).
class EscapeKeyHandler : public Component {
 public:
  Event<> OnEscaped;

 protected:
  // Every frame: the key's release, when someone listens.
  void Update() override;
};
