#pragma once
#include <string>

#include "engine/core/Component.h"

namespace UI {
class Text;
}

// The button that names the selected place; tapped, it shows the place's question.
class UIEditButton : public Component {
 public:
  UI::Text* label = nullptr;
  UI::Text* hint = nullptr;  // shown while no place is named

  // The name, or empty for none.
  void SetLabel(const std::string& value);
  // The button's interactable flag.
  void SetEnable(bool value);
};
