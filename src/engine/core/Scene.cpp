#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
  scratch_.clear();
  for (auto& o : objects_) scratch_.push_back(o.get());
  DestroyList(scratch_);
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  return Adopt(std::make_unique<GameObject>(*this, std::move(name), false), parent);
}

GameObject& Scene::CreateUIObject(std::string name, Transform* parent) {
  return Adopt(std::make_unique<GameObject>(*this, std::move(name), true), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject& o = *object;
  o.scene_ = this;
  engine_.NoteStructureChanged();
  objects_.push_back(std::move(object));
  if (parent) o.transform().SetParent(parent);
  return o;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == objects_.end()) return nullptr;
  auto owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

namespace {
void MarkTree(GameObject& o, std::vector<GameObject*>* collect) {
  if (collect) collect->push_back(&o);
  for (Transform* child : o.transform().children()) MarkTree(child->gameObject(), collect);
}
}  // namespace

void Scene::Destroy(GameObject& object) {
  std::vector<GameObject*> tree;
  MarkTree(object, &tree);
  for (auto* o : tree) o->destroyPending_ = true;
  hasPendingDestroy_ = true;
}

void Scene::DestroyImmediate(GameObject& object) {
  std::vector<GameObject*> tree;
  MarkTree(object, &tree);
  DestroyList(tree);
}

void Scene::FlushDestroyed() {
  if (!hasPendingDestroy_) return;
  hasPendingDestroy_ = false;
  scratch_.clear();
  for (auto& o : objects_) {
    if (o->destroyPending_) scratch_.push_back(o.get());
  }
  DestroyList(scratch_);
}

void Scene::DestroyList(std::vector<GameObject*>& doomed) {
  engine_.NoteStructureChanged();
  // Hooks first, for every doomed object, so that OnDestroy still finds its neighbours.
  for (auto* o : doomed) {
    for (auto& c : o->components_) {
      if (!c->destroyed_) c->DestroyNow();
    }
  }
  for (auto* o : doomed) {
    o->dead_ = true;
    o->KillLife();
    if (Transform* parent = o->transform().parent()) {
      auto& siblings = parent->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->transform()), siblings.end());
    }
    for (Transform* child : o->transform().children()) {
      child->parent_ = nullptr;
      child->gameObject().UpdateActiveInHierarchy();  // a survivor parented from another scene
    }
    o->transform().children_.clear();
    o->transform().parent_ = nullptr;
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& p) { return p->dead_; });
  engine_.NoteStructureChanged();  // again: what was kept during the hooks is gone now
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyPending_ && o->name == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}
