#pragma once
#include <string>
#include <string_view>

#include "engine/anim/TweenValue.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

// Slides its target out, then switches its own object off and puts the target back, so the
// next showing starts from the first place.
class UIMoveOutAndDisable : public Component, public IMessageReceiver {
 public:
  Ref<GameObject> target;
  float displacement = -0.5f;
  std::string type = "x";
  std::string easeType = "easeOutElastic";
  float time = 0.7f;
  Event<> OnMovedOutFinished;
  Vector3 wasPosition;

  void DoMoveOut();
  void tweenOnCompleteCallBack();
  virtual void InvokeOnMovedOutFinished() { OnMovedOutFinished.Invoke(); }
  bool OnMessage(std::string_view name, const TweenValue& value) override;

 private:
  Vector2 wasAnchored_;  // a UI target goes back through its layout numbers
};
