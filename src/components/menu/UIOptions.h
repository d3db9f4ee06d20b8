#pragma once
#include "engine/core/Component.h"

// The options view's reset of the player's data, behind a confirmation layer.
class UIOptions : public Component {
 public:
  GameObject* confirmLayer = nullptr;
  GameObject* resetDoneNotice = nullptr;  // "gewist", shown after a reset until the view is left

  // Asks first: shows the confirmation layer.
  void OnResetRequest();
  // Hides the confirmation layer without doing anything.
  void OnResetCancel();
  // Wipes every key of the file-backed store (stars, scores, choices, custom places, last
  // level, sound settings, break order) and writes both stores.
  void DoReset();
  bool IsAsking() const;

 protected:
  // Each show: nothing asked yet.
  void OnEnable() override;
};
