#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

class ParticleSystem;
class Routine;

// Star bursts on the map from a small pool of particle systems, made from the burst
// template as they are first needed and reused once they have finished.
class SfxController : public Component {
 public:
  Prefab burstTemplate;  // one star burst; the game's own template unless the scene sets another
  int maxConcurrent = 16;
  std::vector<Ref<ParticleSystem>> particleSystemsPool;  // maxConcurrent slots once started

  SfxController();

  // One burst there now; when every slot is busy it is dropped, or with `retry` tried once
  // more 1 to 4 seconds later.
  void ShootStars(Vector3 position, bool retry);
  // Waits `waitTime` seconds of game time, then ShootStars.
  std::unique_ptr<Routine> WaitShootStars(Vector3 position, float waitTime, bool retry);
  // After `delay` seconds, or at once when it is 0 or less; never retried.
  virtual void ShootStarsDelayed(Vector3 position, float delay, bool retry);
  void ShootStarsFromOrigin();

 protected:
  // First frame: the pool's empty slots.
  void Start() override;

 private:
  bool poolCreated_ = false;
};
