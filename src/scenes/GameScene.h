#pragma once
#include <optional>

#include "components/loading/SceneRequest.h"

class Scene;
struct MapAsset;

// "Game": one level in play. The object "GameLevel" carries the level play controller, the
// quiz (which every marker made reports its choice to) and the sound player; the world maps
// with their marker holders lie under "Maps" and "MarkerHolders"; the main camera drives
// over them; one canvas carries the header and every panel of a play.
namespace GameScene {
constexpr const char* kName = "Game";

// Names of the objects that tests and tools look up.
constexpr const char* kGameLevel = "GameLevel";
constexpr const char* kCanvas = "Canvas";

// The level (and mode) of `request`; without one, or for a level the table lacks, the scene
// has nothing to play. With `probe`, a QuestionProbe reports the play on stdout (end-to-end
// tests).
void Build(Scene& scene, const MapAsset& asset, std::optional<GameRequest> request, bool probe = false);
}  // namespace GameScene
