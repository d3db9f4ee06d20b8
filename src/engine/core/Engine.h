#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Accessibility.h"
#include "engine/core/FrameRequests.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameTime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"

class Engine;

// A piece of the engine that takes part in every frame (input, physics, tweens, audio ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void EarlyUpdate() {}      // before the components' Update: input, contacts
  virtual void AfterUpdate() {}      // after Update and the scheduler: tweens
  virtual void AfterLateUpdate() {}  // after LateUpdate: cameras, audio mixing
  virtual void EndOfFrame() {}       // after destroyed objects are gone and scenes swapped
};

// One running game: its time, scenes, scheduler and systems. Everything a component needs
// is reachable from here; there is no global engine.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Tells engines apart over the process's life (also one made where an old one stood).
  uint64_t id() const { return id_; }
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& sceneManager() { return *sceneManager_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Accessibility& accessibility() { return accessibility_; }
  const Accessibility& accessibility() const { return accessibility_; }

  // One frame of `seconds` real time: systems, Start/Update, delayed calls and routines,
  // LateUpdate, then destruction and scene changes.
  void Step(float seconds);

  // Frames on demand (see FrameRequests): asks for the next frame, or for one once
  // `seconds` of game time have passed.
  void RequestFrame() { frameRequests_.Request(); }
  void RequestFrameIn(float seconds) { frameRequests_.RequestAt(time_.time + (seconds > 0 ? seconds : 0)); }
  // Whether the next frame is wanted whatever the input: asked for, or owed to a scene that
  // changed or to a routine that waits a frame or a condition.
  bool frameRequested() const;
  // Game time of the earliest timed wake (a delayed call, a routine's wait, a timed request);
  // FrameRequests::kNever when there is none.
  float nextWakeTime() const;

  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <typename T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Lookups over the active scene and the persistent one; Find and tag lookups see active
  // objects only. FindWithTag keeps its answers while the objects stay as they are (none
  // made, removed, moved, shown or hidden): the markers of a map each ask for the same one
  // as they start. Tags are given as objects are made.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // Changes whenever an object or component is added or removed, an object changes parent
  // or scene, or a scene is replaced: a per-frame walk may keep its list of objects or
  // components while it stays the same (activity and enabled state it still reads live).
  uint64_t structureVersion() const { return structureVersion_; }
  // Changes whenever an object is shown or hidden (SetActive).
  uint64_t activityVersion() const { return activityVersion_; }

  template <typename F>
  void ForEachObject(F&& f) const {
    for (Scene* scene : {&sceneManager_->persistentScene(), sceneManager_->activeScene()}) {
      if (!scene) continue;
      for (const auto& o : scene->objects()) f(*o);
    }
  }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  void NoteStructureChanged() { ++structureVersion_; }
  void CollectComponents();

  uint64_t id_;
  GameTime time_;
  Screen screen_;
  Accessibility accessibility_;
  Scheduler scheduler_;
  std::unique_ptr<SceneManager> sceneManager_;
  void EachSystem(void (EngineSystem::*phase)());

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  uint64_t structureVersion_ = 0;
  uint64_t activityVersion_ = 0;
  mutable std::vector<std::pair<std::string, GameObject*>> tagAnswers_;
  mutable uint64_t tagStructure_ = ~uint64_t{0}, tagActivity_ = ~uint64_t{0};
  FrameRequests frameRequests_;
  std::vector<Component*> frameComponents_;  // every component of the scenes, in walking order
  uint64_t frameComponentsVersion_ = ~uint64_t{0};
};

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject([&](GameObject& o) {
    if (o.destroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
    for (const auto& c : o.components()) {
      if (auto* t = ComponentCast<T>(c.get())) {
        if (c->alive()) out.push_back(t);
      }
    }
  });
  return out;
}
