#include "components/menu/DefaultButton.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void DefaultButton::Awake() {
  // The obvious next step is where the keyboard's focus starts too.
  if (auto* button = GetComponent<UI::Button>()) button->takesFirstFocus = true;
}

bool DefaultButton::Pressable() const {
  const auto* button = GetComponent<UI::Button>();
  return button && isActiveAndEnabled() && button->IsInteractable();
}

void DefaultButton::Update() {
  Input* input = engine().GetSystem<Input>();
  if (!input || !input->GetKeyUp(Key::Enter) || !Pressable()) return;
  DefaultButton* top = nullptr;
  for (DefaultButton* candidate : engine().FindObjectsOfType<DefaultButton>()) {
    if (candidate->Pressable()) top = candidate;
  }
  if (top != this || !input->ConsumeKeyUp(Key::Enter)) return;
  GetComponent<UI::Button>()->onClick.Invoke();
}
