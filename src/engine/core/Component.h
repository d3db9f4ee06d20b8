#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Engine;
class GameObject;
class Scene;
class Transform;
struct GameTime;

// Base of every behaviour placed on a GameObject. The engine calls the hooks below; each
// hook's comment says when it runs. Hooks never run for a destroyed component.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const GameTime& time() const;

  bool enabled() const { return enabled_; }
  // Enabling or disabling runs OnEnable/OnDisable at once when the object is active.
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // A weak link to this component; reads empty once it is destroyed.
  template <typename T = Component>
  Ref<T> ref() {
    return Ref<T>(static_cast<T*>(this), life_);
  }
  bool alive() const { return life_.Alive(); }

  // Calls `call` after `seconds` of game time, unless this component is destroyed first.
  void Invoke(Callback<void()> call, float seconds);
  template <typename C>
  void Invoke(void (C::*method)(), float seconds) {
    static_assert(std::is_base_of_v<Component, C>);
    C* self = static_cast<C*>(this);
    Invoke([self, method] { (self->*method)(); }, seconds);
  }
  void CancelInvoke();

  // Starts a stepwise routine owned by this component: it runs at once to its first wait
  // and stops when the component is destroyed or its object is deactivated.
  void StartCoroutine(std::unique_ptr<Routine> routine);
  void StopAllCoroutines();

 protected:
  Component() = default;

  // Once, the first time the object is active in the hierarchy (at AddComponent when it
  // already is). Other components added before it in the same builder step exist.
  virtual void Awake() {}
  // Each time the component becomes enabled on an object active in the hierarchy.
  virtual void OnEnable() {}
  // Before the first Update of this component.
  virtual void Start() {}
  // Every frame while enabled and active.
  virtual void Update() {}
  // Every frame after all Updates, delayed calls, routines and tweens.
  virtual void LateUpdate() {}
  // When the component stops being enabled and active (also before destruction).
  virtual void OnDisable() {}
  // Once, at destruction, if Awake ran.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  void RefreshLifecycle();  // runs the hooks that the current active/enabled state calls for
  void DestroyNow();

  GameObject* gameObject_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool notifiedEnabled_ = false;
  bool destroyed_ = false;
};

#include "engine/core/GameObject.h"

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
