#pragma once
#include <memory>
#include <string>

#include "components/loading/PersistentSingleton.h"
#include "components/loading/SceneRequest.h"

// The one object through which scenes change. The menu asks the game scene for a level with
// a game request, the game scene asks the menu for a view with a menu request (SceneRequests
// carries them to the scene's builder).
class SceneLoaderAsync : public PersistentSingleton<SceneLoaderAsync> {
 public:
  static constexpr const char* kTypeName = "SceneLoaderAsync";

  float LoadingProgress() const { return loadingProgress_; }

  // The game scene for the request, through "Loading" (see LoadScenesInOrder). A level the
  // table lacks is refused where it is asked for: false, a line in the log, no load.
  bool LoadGame(const GameRequest& request);
  // The menu scene, at once, opening at the request's view.
  void OpenMenu(const MenuRequest& request);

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
};
