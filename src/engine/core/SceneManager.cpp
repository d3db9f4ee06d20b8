#include "engine/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
  active_.reset();
  persistent_.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  pendingLoad_ = name;
  engine_.RequestFrame();
}

void SceneManager::LoadSceneNow(const std::string& name) { Replace(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  pendingAsync_ = std::make_shared<AsyncOperation>();
  pendingAsyncName_ = name;
  engine_.RequestFrame();
  return pendingAsync_;
}

void SceneManager::Replace(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '" + name +
               "' couldn't be loaded because it has not been registered. Register its builder first.");
    return;
  }
  engine_.NoteStructureChanged();
  active_.reset();  // the old scene's objects run their OnDisable/OnDestroy here
  active_ = std::make_unique<Scene>(engine_, name);
  it->second(*active_);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  Scene& from = root->gameObject().scene();
  if (&from == persistent_.get()) return;
  engine_.NoteStructureChanged();
  std::vector<GameObject*> tree;
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(&t->gameObject());
    for (Transform* child : t->children()) stack.push_back(child);
  }
  for (GameObject* o : tree) {
    auto owned = from.Release(*o);
    if (owned) {
      owned->scene_ = persistent_.get();
      persistent_->objects_.push_back(std::move(owned));
    }
  }
}

void SceneManager::EndOfFrame() {
  if (!pendingLoad_.empty()) {
    std::string name;
    name.swap(pendingLoad_);
    Replace(name);
  }
  if (pendingAsync_) {
    auto& op = *pendingAsync_;
    if (op.progress < 0.9f) {
      op.progress =
          std::min(0.9f, op.progress + 0.9f / static_cast<float>(std::max(1, backgroundLoadFrames)));
    } else if (op.allowSceneActivation) {
      auto done = std::move(pendingAsync_);
      std::string name;
      name.swap(pendingAsyncName_);
      Replace(name);
      done->progress = 1.0f;
      done->isDone = true;
    }
    if (pendingAsync_) engine_.RequestFrame();  // the load goes on frame by frame
  }
}
