#pragma once
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// Hands out the one instance of a component type T, made on demand on an object that
// survives scene loads. T derives from PersistentSingleton<T> and names itself in kTypeName.
// The state is per type and process-wide; "application" means the engine that made the
// instance, so a new engine (a new run, a test) starts afresh.
template <typename T>
class PersistentSingleton : public Component {
 public:
  static T* Instance(Engine& engine) {
    State& s = state();
    if (s.applicationIsQuitting && s.quitEngineId == engine.id()) {
      Log::Warning(std::string("[Singleton] Instance '") + T::kTypeName +
                   "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.applicationIsQuitting && s.quitEngineId != engine.id()) s.applicationIsQuitting = false;
    T* instance = s.instance.get();
    if (instance && &instance->engine() != &engine) instance = nullptr;
    if (!instance) {
      auto all = engine.FindObjectsOfType<T>();
      instance = all.empty() ? nullptr : all.front();
      if (all.size() > 1) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening "
            "the scene might fix it.");
      } else if (!instance) {
        Scene* scene = engine.sceneManager().activeScene();
        Scene& target = scene ? *scene : engine.sceneManager().persistentScene();
        GameObject& holder = target.CreateGameObject(std::string("(singleton) ") + T::kTypeName);
        instance = &holder.AddComponent<T>();
        engine.sceneManager().DontDestroyOnLoad(holder);
        Log::Info(std::string("[Singleton] An instance of ") + T::kTypeName +
                  " is needed in the scene, so '" + holder.name + "' was created with DontDestroyOnLoad.");
      } else {
        Log::Info("[Singleton] Using instance already created: " + instance->gameObject().name);
      }
      s.instance = instance ? instance->template ref<T>() : Ref<T>();
    }
    return instance;
  }

 protected:
  // When the instance goes (the end of the run), no new one is handed out by that engine.
  void OnDestroy() override {
    State& s = state();
    s.applicationIsQuitting = true;
    s.quitEngineId = engine().id();
  }

 private:
  struct State {
    Ref<T> instance;
    std::mutex lock;
    bool applicationIsQuitting = false;
    uint64_t quitEngineId = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
};
