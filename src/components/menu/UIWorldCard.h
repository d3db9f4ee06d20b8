#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace UI {
class Text;
}

// One world of the carousel: shows the stars its levels hold, read from the store each
// time the card comes into view.
class UIWorldCard : public Component {
 public:
  int32_t world = 0;
  UI::Text* starsText = nullptr;  // "7 / 15"

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
