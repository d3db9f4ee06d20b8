#include "components/audio/SfxController.h"

#include <algorithm>

#include "components/audio/StarBurst.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

SfxController::SfxController() : burstTemplate(MakeStarBurstTemplate()) {}

void SfxController::Start() {
  particleSystemsPool.assign(static_cast<size_t>(std::max(0, maxConcurrent)), Ref<ParticleSystem>());
  poolCreated_ = true;
}

void SfxController::ShootStars(Vector3 position, bool retry) {
  if (!poolCreated_) return;
  for (Ref<ParticleSystem>& slot : particleSystemsPool) {
    ParticleSystem* system = slot.get();
    if (system && system->isPlaying()) continue;
    if (!system) {
      if (!burstTemplate) return;
      GameObject& burst = Instantiate(burstTemplate, scene(), &transform());
      system = burst.GetComponentInChildren<ParticleSystem>(true);
      if (!system) return;
      slot = system->ref<ParticleSystem>();
    }
    system->transform().setPosition(position);
    system->Play();
    return;
  }
  if (retry) StartCoroutine(WaitShootStars(position, Random::Range(1.0f, 4.0f), false));
}

std::unique_ptr<Routine> SfxController::WaitShootStars(Vector3 position, float waitTime, bool retry) {
  return MakeDelayed(waitTime, [this, position, retry] { ShootStars(position, retry); });
}

void SfxController::ShootStarsDelayed(Vector3 position, float delay, bool /*retry*/) {
  if (delay > 0) {
    StartCoroutine(WaitShootStars(position, delay, false));
  } else {
    ShootStars(position, false);
  }
}

void SfxController::ShootStarsFromOrigin() { StartCoroutine(WaitShootStars(Vector3(), 0.2f, false)); }
