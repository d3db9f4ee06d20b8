#pragma once
#include "engine/core/Component.h"

// Makes the button of its object the one that Enter presses while it can be tapped
// ("Start!", the confirmation of a dialog). Of several such buttons shown at once, the one
// made last (the panel on top) takes the key.
class DefaultButton : public Component {
 protected:
  // Marks the button as the one the keyboard's focus starts at.
  void Awake() override;
  // Every frame: the Enter key's release.
  void Update() override;

 private:
  bool Pressable() const;
};
