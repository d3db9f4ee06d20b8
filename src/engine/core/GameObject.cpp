#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string name_, bool withRectTransform)
    : name(std::move(name_)),
      scene_(&scene),
      transform_(withRectTransform ? std::make_unique<RectTransform>(*this)
                                   : std::make_unique<Transform>(*this)) {
  if (withRectTransform) rectTransform_ = static_cast<RectTransform*>(transform_.get());
}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = value;
  ++engine().activityVersion_;
  engine().RequestFrame();  // shown or hidden: the picture changes, its components wake
  OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::UpdateActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = active;
  for (Transform* child : transform_->children()) child->gameObject().UpdateActiveInHierarchy();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  engine().NoteStructureChanged();
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  c.RefreshLifecycle();
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  // Every flag below is settled before any hook runs.
  UpdateActiveInHierarchy();
  if (activeInHierarchy_ != wasActive) RefreshTree();
}

void GameObject::RefreshTree() {
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLifecycle();
  const auto& children = transform_->children();
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshTree();
}
