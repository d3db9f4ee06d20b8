#pragma once
#include <array>
#include <vector>

#include "engine/core/Prefab.h"
#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

class CameraHandler;
class GameObject;
class MapControl;
class MarkerHolder;
class Scene;
class Transform;
struct MapAsset;

// One world's map and the holder of its markers.
struct WorldMap {
  MapControl* map = nullptr;
  MarkerHolder* markers = nullptr;
};

// What BuildWorldMaps made: per world with levels, its map object and its marker holder,
// and the camera's canvas from the asset.
struct WorldMaps {
  std::vector<GameObject*> maps;     // tagged "Map", named like friesland_map
  std::vector<GameObject*> holders;  // named like friesland_markers, in the same order
  float canvasWidth = 0;
  float canvasHeight = 0;
  std::array<float, 2> zoomBounds{0, 0};

  // That world's map and holder; both null when none was made for it.
  WorldMap For(MapName world) const;
  // Shows that world's holder only; the others are hidden.
  void ShowOnly(MapName world) const;
};

// Builds the game scene's world maps from the asset: for every world of the level table that
// has levels, the map object (MapControl with the asset's view, its picture child "map") and
// a marker holder (MarkerHolder) planning one marker from the template per distinct place the
// world's questionnaires ask for, made when the world is first played; the map's fly area
// spans those places with room to turn. With a camera handler, its canvas and zoom bounds are set too.
WorldMaps BuildWorldMaps(Scene& scene, const MapAsset& asset, Transform* parentMaps,
                         Transform* parentMarkerHolders, const Prefab& markerTemplate,
                         CameraHandler* camera = nullptr);

// Makes the markers of that world's holder now (see MarkerHolder).
void MakeMarkersOf(const WorldMaps& worlds, MapName world);

// The marker picture for a question's phrase type: waters, regions (provinces and islands
// too) and places; nothing decided for the bare articles.
bool MarkerTypeForPhrase(PhraseType phrase, MarkerType& out);
