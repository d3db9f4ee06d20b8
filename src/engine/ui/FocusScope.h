#pragma once
#include "engine/core/Component.h"

namespace UI {

// Opts a part of the interface into keyboard use (FocusSystem): the buttons below it that
// can be tapped are reached with Tab, Shift+Tab and the arrows and pressed with Enter or
// Space. A modal scope (a dialog, the pause panel) keeps the keys to itself while it is
// shown; of two shown at once, the one made last.
class FocusScope : public Component {
 public:
  bool modal = false;
};

}  // namespace UI
