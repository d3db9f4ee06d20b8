#include "components/edit/UIEditButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIEditButton::SetLabel(const std::string& value) {
  if (label) label->text = value;
  if (hint) hint->gameObject().SetActive(value.empty());
}

void UIEditButton::SetEnable(bool value) {
  if (auto* button = GetComponent<UI::Button>()) button->interactable = value;
}
