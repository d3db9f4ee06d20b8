#include "components/loading/SceneLoaderAsync.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "rules/level/Levels.h"

bool SceneLoaderAsync::LoadGame(const GameRequest& request) {
  if (!Levels::Find(request.level)) {
    Log::Error("Game scene: level " + request.level.ToString() + " is not in the level table; not loaded.");
    return false;
  }
  // A second tap before "Loading" replaced the scene changes nothing, not even the request.
  if (loadingInOrder_) {
    Log::Warning("Scene load of level " + request.level.ToString() +
                 " ignored: a load is already under way.");
    return false;
  }
  SceneRequests::Of(engine()).Ask(request);
  LoadScenesInOrder("Game");
  return true;
}

void SceneLoaderAsync::OpenMenu(const MenuRequest& request) {
  SceneRequests::Of(engine()).Ask(request);
  LoadNow("Menu");
}

void SceneLoaderAsync::LoadNow(const std::string& sceneName) { engine().sceneManager().LoadScene(sceneName); }

void SceneLoaderAsync::LoadScenesInOrder(const std::string& sceneName) {
  // A second tap in the frames before "Loading" replaces the menu would start a second load
  // over the first one.
  if (loadingInOrder_) {
    Log::Warning("Scene load of '" + sceneName + "' ignored: a load is already under way.");
    return;
  }
  loadingInOrder_ = true;
  auto loading = std::make_shared<std::shared_ptr<AsyncOperation>>();
  StartCoroutine(MakeSteps({
      [this, loading] {
        *loading = engine().sceneManager().LoadSceneAsync("Loading");
        auto op = *loading;
        return Yield::Until([op] { return op->isDone; });
      },
      [this, sceneName] { return Yield::Nested(LoadScene(sceneName)); },
      [this] {
        loadingInOrder_ = false;
        return Yield::Done();
      },
  }));
}

std::unique_ptr<Routine> SceneLoaderAsync::LoadScene(const std::string& sceneName) {
  std::shared_ptr<AsyncOperation> op;
  return MakeLoop([this, sceneName, op]() mutable {
    if (!op) {
      op = engine().sceneManager().LoadSceneAsync(sceneName);
      op->allowSceneActivation = false;
    }
    if (op->isDone) return Yield::Done();
    const float p = op->progress;
    loadingProgress_ = std::min(1.0f, std::max(0.0f, p / 0.9f)) * 100.0f;
    if (p >= 0.9f) op->allowSceneActivation = true;
    return Yield::NextFrame();
  });
}
