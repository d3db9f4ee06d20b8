#include "components/map/UIMoveInSomethingMore.h"

#include "engine/anim/TweenSystem.h"

void UIMoveInSomethingMore::OnEnable() {
  for (const Ref<GameObject>& t : targets) {
    if (GameObject* o = t.get()) o->SetActive(false);
  }
  StartCoroutine(MakeDelayed(firstDelay, [this] { MoveInAll(); }));
}

void UIMoveInSomethingMore::MoveInAll() {
  TweenSystem* tweens = TweenSystem::Of(engine());
  for (size_t i = 0; i < targets.size(); ++i) {
    GameObject* o = targets[i].get();
    if (!o) continue;
    if (tweens) {
      tweens->MoveFrom(*o, {{type, displacement},
                            {"easeType", easeType},
                            {"time", time},
                            {"delay", static_cast<float>(i) * delay}});
    }
    o->SetActive(true);
  }
}
