#pragma once
#include <string>

#include "engine/core/Component.h"

namespace UI {
class Text;
}

// The "Loading" scene's percentage text, following the scene loader's progress.
class DisplayLoadingProgress : public Component {
 public:
  UI::Text* loadingText = nullptr;

  // "45%": the progress without decimals.
  static std::string ProgressText(float progress);

 protected:
  // First frame: the text of its own object; without one the object removes itself.
  void Start() override;
  // Every frame: the loader's progress.
  void Update() override;

 private:
  long shown_ = -1;
};
