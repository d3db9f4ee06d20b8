#pragma once
#include "engine/core/Component.h"

struct Sprite;

// Gives the image of its object the picture of the animator's state: the "On" picture in
// the state "On", the "Off" picture otherwise (the on/off switch's look).
class UISwitchPicture : public Component {
 public:
  const Sprite* onSprite = nullptr;
  const Sprite* offSprite = nullptr;

 protected:
  // After the animator moved on this frame.
  void LateUpdate() override;
};
