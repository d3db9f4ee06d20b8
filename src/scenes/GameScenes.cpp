#include "scenes/GameScenes.h"

#include <cstdlib>
#include <memory>

#include "components/loading/SceneRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "rules/map/MapAsset.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

namespace GameScenes {

void RegisterAll(SceneManager& scenes, const std::string& mapAssetPath) {
  RegisterAll(scenes, [mapAssetPath] {
    if (mapAssetPath.empty()) {
      Log::Error("Game scene: no map asset found; set WL_ASSETS to the assets folder.");
      return MapAsset();
    }
    return MapAsset::Load(mapAssetPath);
  });
}

void RegisterAll(SceneManager& scenes, MapSource loadMap) {
  const char* probe = std::getenv("WL_PROBE");
  const bool withProbe = probe && *probe && std::string(probe) != "0";
  scenes.Register(MenuScene::kName, [withProbe](Scene& scene) {
    MenuScene::Build(scene, SceneRequests::Of(scene.engine()).TakeMenu(), withProbe);
  });
  scenes.Register(LoadingScene::kName, &LoadingScene::Build);
  // Read once, on the first play (the menus do not need the map); asked for again by the next
  // play while it could not be had.
  auto asset = std::make_shared<std::shared_ptr<const MapAsset>>();
  scenes.Register(GameScene::kName, [asset, loadMap = std::move(loadMap), withProbe](Scene& scene) {
    if (!*asset || (*asset)->IsEmpty())
      *asset = std::make_shared<const MapAsset>(loadMap ? loadMap() : MapAsset());
    GameScene::Build(scene, **asset, SceneRequests::Of(scene.engine()).TakeGame(), withProbe);
  });
}

}  // namespace GameScenes
