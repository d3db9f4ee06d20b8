#include "engine/core/Engine.h"

#include <algorithm>

namespace {
uint64_t NextEngineId() {
  static uint64_t last = 0;
  return ++last;
}
}  // namespace

Engine::Engine()
    : id_(NextEngineId()), scheduler_(time_), sceneManager_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
  // Scenes go first: their components' OnDestroy may still reach systems.
  sceneManager_.reset();
  systems_.clear();
}

void Engine::CollectComponents() {
  if (frameComponentsVersion_ == structureVersion_) return;
  frameComponentsVersion_ = structureVersion_;
  frameComponents_.clear();
  ForEachObject([&](GameObject& o) {
    if (o.destroyPending()) return;
    for (const auto& c : o.components()) frameComponents_.push_back(c.get());
  });
}

void Engine::EachSystem(void (EngineSystem::*phase)()) {
  // By index: a system may be added while the systems run (a button's click asks for a
  // system the engine has not made yet), which can move the list; it runs from this phase on.
  for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)();
}

void Engine::Step(float seconds) {
  time_.Advance(seconds);
  frameRequests_.BeginFrame(time_.time);
  const uint64_t structureAtStart = structureVersion_;
  EachSystem(&EngineSystem::EarlyUpdate);

  CollectComponents();
  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->destroyed_ || c->gameObject_->destroyPending_ || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      c->Start();
      if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
    }
    c->Update();
  }
  scheduler_.Run();
  EachSystem(&EngineSystem::AfterUpdate);

  for (size_t i = 0; i < frameComponents_.size(); ++i) {
    Component* c = frameComponents_[i];
    if (c->destroyed_ || c->gameObject_->destroyPending_ || !c->started_ || !c->isActiveAndEnabled())
      continue;
    c->LateUpdate();
  }
  EachSystem(&EngineSystem::AfterLateUpdate);

  sceneManager_->persistentScene().FlushDestroyed();
  if (Scene* active = sceneManager_->activeScene()) active->FlushDestroyed();
  sceneManager_->EndOfFrame();
  EachSystem(&EngineSystem::EndOfFrame);
  // New objects start and have their first Update in the next frame.
  if (structureVersion_ != structureAtStart) frameRequests_.Request();
}

bool Engine::frameRequested() const { return frameRequests_.nextFrame() || scheduler_.WantsNextFrame(); }

float Engine::nextWakeTime() const {
  const float due = scheduler_.NextDueTime();
  return due < frameRequests_.wakeAt() ? due : frameRequests_.wakeAt();
}

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && !o.destroyPending() && o.name == name && o.activeInHierarchy()) found = &o;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  if (tagStructure_ != structureVersion_ || tagActivity_ != activityVersion_) {
    tagAnswers_.clear();
    tagStructure_ = structureVersion_;
    tagActivity_ = activityVersion_;
  }
  auto answer = std::find_if(tagAnswers_.begin(), tagAnswers_.end(),
                             [tag](const auto& entry) { return entry.first == tag; });
  if (answer != tagAnswers_.end()) {
    GameObject* o = answer->second;
    if (!o || (!o->destroyPending() && o->tag == tag && o->activeInHierarchy())) return o;
  }
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && !o.destroyPending() && o.tag == tag && o.activeInHierarchy()) found = &o;
  });
  if (answer != tagAnswers_.end()) {
    answer->second = found;
  } else {
    tagAnswers_.emplace_back(std::string(tag), found);
  }
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (!o.destroyPending() && o.tag == tag && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}
