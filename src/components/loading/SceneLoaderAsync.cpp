#include "components/loading/SceneLoaderAsync.h"

#include <algorithm>

#include "engine/core/Log.h"

std::optional<std::map<std::string, std::string>>& SceneLoaderAsync::parameters() {
  static std::optional<std::map<std::string, std::string>> params;
  return params;
}

void SceneLoaderAsync::SetParam(const std::string& paramKey, const std::string& paramValue, bool resetFirst) {
  auto& params = parameters();
  if (!params || resetFirst) params.emplace();
  params->erase(paramKey);
  params->emplace(paramKey, paramValue);
}

std::string SceneLoaderAsync::GetParam(const std::string& paramKey) {
  const auto& params = parameters();
  if (!params) return "";
  auto it = params->find(paramKey);
  return it == params->end() ? "" : it->second;
}

void SceneLoaderAsync::LoadGameByWorldLevel(int world, int level, bool edit) {
  SetParam("level", std::to_string(world) + "," + std::to_string(level), true);
  if (edit) SetParam("editmode", "y", false);
  LoadScenesInOrder("Game");
}

void SceneLoaderAsync::LoadGameByWorldLevelHash(const std::string& worldcommalevel) {
  SetParam("level", worldcommalevel, true);
  LoadScenesInOrder("Game");
}

void SceneLoaderAsync::ReturnToMainAndWorld(int currentWorld) {
  SetParam("showWorld", std::to_string(currentWorld), true);
  LoadNow("Menu");
}

void SceneLoaderAsync::ReturnToMainAndLevel(int currentWorld) {
  SetParam("showLevel", std::to_string(currentWorld), true);
  LoadNow("Menu");
}

void SceneLoaderAsync::ReturnToMainAndEditLevel(int currentWorld) {
  SetParam("showEdit", std::to_string(currentWorld), true);
  LoadNow("Menu");
}

void SceneLoaderAsync::LoadSceneByName(const std::string& sceneName) { LoadScenesInOrder(sceneName); }

void SceneLoaderAsync::LoadSceneWithParams(const std::string& sceneName, const std::string& paramKey,
                                           const std::string& paramValue) {
  SetParam(paramKey, paramValue, false);
  LoadNow(sceneName);
}

void SceneLoaderAsync::ReLoadScene(const std::string& sceneName) { LoadNow(sceneName); }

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
