#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "scenes/GameScenes.h"

class SceneManager;

// Every scene the binary can show, registered by its builder. The game's scenes join here;
// until then the render test scene is the start.
namespace SceneCatalog {

// `locateAsset` gives the file of an asset path such as "map/nederland.map" (empty: none);
// `map`, when given, supplies the map instead of its file.
void RegisterAll(SceneManager& scenes, const Callback<std::string(const std::string&)>& locateAsset,
                 GameScenes::MapSource map = nullptr);
// The scene the game opens on: "Game" when a level is asked for, else "Menu" (until the
// game's scenes exist: the render test scene).
std::string StartScene(const SceneManager& scenes, bool levelAskedFor);

}  // namespace SceneCatalog
