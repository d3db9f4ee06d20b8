#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "components/loading/PersistentSingleton.h"

// The one object through which scenes change, plus the process-wide scene parameters with
// which the menu tells the game which level to run and the game tells the menu what to show.
class SceneLoaderAsync : public PersistentSingleton<SceneLoaderAsync> {
 public:
  static constexpr const char* kTypeName = "SceneLoaderAsync";

  float LoadingProgress() const { return loadingProgress_; }

  static void SetParam(const std::string& paramKey, const std::string& paramValue, bool resetFirst);
  // The stored value, or the empty text when the key (or every parameter) is absent.
  static std::string GetParam(const std::string& paramKey);

  void LoadGameByWorldLevel(int world, int level, bool edit);
  void LoadGameByWorldLevelHash(const std::string& worldcommalevel);
  void ReturnToMainAndWorld(int currentWorld);
  void ReturnToMainAndLevel(int currentWorld);
  void ReturnToMainAndEditLevel(int currentWorld);
  void LoadSceneByName(const std::string& sceneName);
  void LoadSceneWithParams(const std::string& sceneName, const std::string& paramKey,
                           const std::string& paramValue);
  void ReLoadScene(const std::string& sceneName);

  // "Loading" in the background, then the scene itself with progress shown; ignored while
  // such a load is under way.
  void LoadScenesInOrder(const std::string& sceneName);
  bool IsLoadingInOrder() const { return loadingInOrder_; }
  // One background load of a scene, reporting progress until it is active.
  std::unique_ptr<Routine> LoadScene(const std::string& sceneName);

 private:
  void LoadNow(const std::string& sceneName);

  float loadingProgress_ = 0;
  bool loadingInOrder_ = false;
  static std::optional<std::map<std::string, std::string>>& parameters();
};
