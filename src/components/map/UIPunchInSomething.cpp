#include "components/map/UIPunchInSomething.h"

#include "engine/anim/TweenSystem.h"

void UIPunchInSomething::OnEnable() {
  GameObject* t = target.get();
  TweenSystem* tweens = TweenSystem::Of(engine());
  if (!t || !tweens) return;
  tweens->PunchScale(*t, {{type, displacement}, {"time", time}});
}
