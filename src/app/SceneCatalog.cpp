#include "app/SceneCatalog.h"

#include "app/RenderTestScene.h"
#include "engine/core/SceneManager.h"
#include "scenes/GameScenes.h"

namespace SceneCatalog {

void RegisterAll(SceneManager& scenes, const Callback<std::string(const std::string&)>& locateAsset,
                 GameScenes::MapSource map) {
  scenes.Register(RenderTestScene::kName, &RenderTestScene::Build);
  if (map) {
    GameScenes::RegisterAll(scenes, std::move(map));
  } else {
    GameScenes::RegisterAll(scenes, locateAsset("map/nederland.map"));
  }
}

std::string StartScene(const SceneManager& scenes, bool levelAskedFor) {
  if (levelAskedFor && scenes.IsRegistered("Game")) return "Game";
  return scenes.IsRegistered("Menu") ? "Menu" : RenderTestScene::kName;
}

}  // namespace SceneCatalog
