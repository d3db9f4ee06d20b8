#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

class Engine;
class GameObject;
class Scene;

// Progress of a background scene load. The load holds at 0.9 until activation is allowed;
// isDone turns true once the new scene has replaced the old one.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

// Scenes are registered builder functions that create a scene's objects by name.
class SceneManager {
 public:
  using Builder = Callback<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Replaces it now: for start-up and tests, never from inside a frame.
  void LoadSceneNow(const std::string& name);
  // Loads in the background over `backgroundLoadFrames` frames, then activates when allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  int backgroundLoadFrames = 3;

  Scene* activeScene() const { return active_.get(); }
  // Objects that survive scene loads live here.
  Scene& persistentScene() const { return *persistent_; }
  // Moves the object's root and all below it into the persistent scene.
  void DontDestroyOnLoad(GameObject& object);

  void EndOfFrame();  // called by the engine

 private:
  void Replace(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::string pendingLoad_;
  std::string pendingAsyncName_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
};
