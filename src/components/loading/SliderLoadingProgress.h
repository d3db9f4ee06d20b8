#pragma once
#include "engine/core/Component.h"

namespace UI {
class Slider;
}

// The "Loading" scene's bar, following the scene loader's progress (0 to 100).
class SliderLoadingProgress : public Component {
 public:
  UI::Slider* progress = nullptr;

 protected:
  // First frame: the slider of its own object; without one the object removes itself.
  void Start() override;
  // Every frame: the loader's progress.
  void Update() override;
};
