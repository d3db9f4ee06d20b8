#include "components/map/UIMoveInSomething.h"

#include "engine/anim/TweenSystem.h"

void UIMoveInSomething::OnEnable() {
  GameObject* t = target.get();
  TweenSystem* tweens = TweenSystem::Of(engine());
  if (!t || !tweens) return;
  tweens->MoveFrom(*t, {{type, displacement}, {"easeType", easeType}, {"time", time}});
}
