#pragma once
#include <string>

#include "engine/core/Component.h"

class UITimer;
namespace UI {
class Text;
}

// The play header: the level's name, the running score and, in fly levels, the countdown.
// It shows either the score alone or the score with the countdown frame.
class UIHeader : public Component {
 public:
  UI::Text* levelName = nullptr;
  UI::Text* levelScore = nullptr;
  UITimer* timeFrame = nullptr;
  bool music = false;
  bool sfx = false;
  bool wasMusic = false;
  bool wasSfx = false;

  void SetLevelName(const std::string& name);
  // The countdown frame stays as it is.
  void UpdateScore(const std::string& scoreText);
  // Shows the countdown frame with the time.
  void UpdateTimer(float time);

 protected:
  // First frame: an empty score and no countdown.
  void Start() override;
};
