#pragma once
#include "engine/core/Component.h"

namespace UI {
class Text;
}

// The pause panel's break reminder: a fresh sentence every time the panel opens.
class UIPauseMenu : public Component {
 public:
  UI::Text* subLine = nullptr;

 protected:
  // Each time the panel is shown: the next sentence, or the line hidden when there is none.
  void OnEnable() override;
};
