#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const GameTime& Component::time() const { return engine().time(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  engine().RequestFrame();
  RefreshLifecycle();
}

void Component::Invoke(Callback<void()> call, float seconds) {
  engine().scheduler().Invoke(*this, std::move(call), seconds);
}

void Component::CancelInvoke() { engine().scheduler().CancelInvokes(*this); }

void Component::StartCoroutine(std::unique_ptr<Routine> routine) {
  if (!isActiveAndEnabled()) return;  // a routine cannot run on an inactive object
  engine().scheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopAllCoroutines() { engine().scheduler().StopRoutines(*this); }

void Component::RefreshLifecycle() {
  if (destroyed_) return;
  const bool active = gameObject_->activeInHierarchy();
  if (active && !awoken_) {
    awoken_ = true;
    Awake();
    if (destroyed_) return;
  }
  const bool shouldBeEnabled = enabled_ && gameObject_->activeInHierarchy();
  if (shouldBeEnabled && !notifiedEnabled_) {
    notifiedEnabled_ = true;
    OnEnable();
  } else if (!shouldBeEnabled && notifiedEnabled_) {
    notifiedEnabled_ = false;
    OnDisable();
  }
  if (!gameObject_->activeInHierarchy()) engine().scheduler().StopRoutines(*this);
}

void Component::DestroyNow() {
  if (destroyed_) return;
  if (notifiedEnabled_) {
    notifiedEnabled_ = false;
    OnDisable();
  }
  destroyed_ = true;
  if (awoken_) OnDestroy();
  life_.Kill();
}
