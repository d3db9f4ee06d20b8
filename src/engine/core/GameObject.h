#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Component;
class Engine;
class RectTransform;
class Scene;

// A named, tagged object in a scene with a transform and components. Created through
// Scene::CreateGameObject and owned by its scene; destroyed through Scene::Destroy, which
// takes effect at the end of the frame.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, bool withRectTransform);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() const { return *transform_; }
  // The UI transform, or null for an object of the world.
  RectTransform* rectTransform() const { return rectTransform_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date by SetActive and SetParent, so per-frame walks read a flag.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable (and a first Awake) of this object and its descendants at once.
  void SetActive(bool value);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  // Self first, then the parents.
  template <typename T>
  T* GetComponentInParent() const;
  // Self first, then the descendants depth first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  void AttachComponent(std::unique_ptr<Component> component);
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  void UpdateActiveInHierarchy();  // this object and, where it changed, its descendants
  void RefreshTree();
  void KillLife() { life_.Kill(); }

  Scene* scene_;
  std::unique_ptr<Transform> transform_;
  RectTransform* rectTransform_ = nullptr;  // transform_ itself when it is a UI transform
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dead_ = false;
};

#include "engine/core/Component.h"

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component));
  return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = ComponentCast<T>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_.get(); t; t = t->parent()) {
    if (auto* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* found = GetComponent<T>()) return found;
  for (const Transform* child : transform_->children()) {
    if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  for (const Transform* child : transform_->children()) {
    auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}
