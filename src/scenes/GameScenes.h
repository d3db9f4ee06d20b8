#pragma once
#include <string>

#include "engine/core/Callback.h"
#include "rules/map/MapAsset.h"

class SceneManager;

// The game's authored scenes, registered by name: "Menu", "Loading" and "Game". The map
// asset is read (from `mapAssetPath`, or through `loadMap`) when the game scene is first
// built and kept for the later ones; a missing asset leaves the maps empty (and says so in the log). With the
// environment variable WL_PROBE set (not "0"), the scenes report their buttons
// (ButtonProbe) and the game scene its play (QuestionProbe) on stdout for end-to-end tests.
namespace GameScenes {
// Gives the map asset the first time the game scene is built: read from its file on the
// desktop, handed over by the page in the browser.
using MapSource = Callback<MapAsset()>;
void RegisterAll(SceneManager& scenes, MapSource loadMap);
void RegisterAll(SceneManager& scenes, const std::string& mapAssetPath);
}  // namespace GameScenes
