#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/vocabulary/MapName.h"
#include "rules/vocabulary/Vocabulary.h"

// The map content of assets/map/: land, provinces, neighbouring countries and waters as
// triangle meshes, rivers, canals and dams as lines, every place's point and each world's
// camera view. World units are
// kilometres of the Dutch national grid (RD), the country's centre at the origin, x east,
// y north.

struct MapPosition {
  float x = 0;
  float y = 0;
};

enum class MapLayer { Water, Neighbour, Land, Province };

struct MapMesh {
  MapLayer kind = MapLayer::Land;
  // A province or country as its MapName text ("FRIESLAND", "BELGIE", "NEDERLAND"), or
  // "WATEREN" for the waters.
  std::string name;
  std::vector<MapPosition> vertices;
  // Three vertex indices per triangle.
  std::vector<uint32_t> triangles;
  // Closed outlines (coasts, borders, lake shores); the last vertex joins the first.
  std::vector<std::vector<MapPosition>> outlines;

  bool Contains(MapPosition p) const;
};

enum class MapLineKind { River, Canal, Dam };

// A river, canal or dam along its course, open at both ends.
struct MapLine {
  MapLineKind kind = MapLineKind::River;
  std::string name;  // its MapName text ("WAAL"), or the dam's name ("HOUTRIBDIJK")
  float width = 0;   // the real width, world units
  std::vector<MapPosition> points;
};

struct MapPoint {
  MapName name = MapName::UNDEFINED;
  MapPosition position;
  MarkerType type = MarkerType::PLACE;
  MarkerSize size = MarkerSize::M;
  // UNDEFINED for the country itself and for places abroad.
  MapName province = MapName::UNDEFINED;
  // Taken from GeoNames rather than from the hand-kept table.
  bool fromGeoNames = false;
  // The asset draws the feature as an area the point lies on: a lake or sea in the waters,
  // a region inside its province.
  bool onArea = false;
};

// Where the camera of one world looks: MapControl's targetOffset (the map object stands at
// the origin) and targetZoom, and the places the world's questions ask for.
struct MapWorldView {
  MapName map = MapName::UNDEFINED;
  MapPosition targetOffset;
  float targetZoom = 1;
  std::vector<MapName> places;
  // Places that mean another stretch on this map (the Noordzee off this province's coast).
  std::map<MapName, MapPosition> overrides;
};

struct MapAsset {
  float canvasWidth = 0;
  float canvasHeight = 0;
  float zoomBounds[2] = {0, 0};
  std::vector<MapMesh> meshes;
  std::vector<MapLine> lines;
  std::vector<MapPoint> points;
  std::vector<MapWorldView> views;

  // Reads the asset file (assets/map/nederland.map, binary: tools/mapdata/lib/binary.js gives
  // the layout); a missing or broken file gives an empty asset and an error line.
  static MapAsset Load(const std::string& path);
  // The same from the file's bytes; `origin` names them in the error line.
  static MapAsset Parse(std::string_view bytes, std::string_view origin);

  bool IsEmpty() const { return meshes.empty() && points.empty() && views.empty(); }
  const MapPoint* FindPoint(MapName name) const;
  const MapWorldView* FindView(MapName map) const;
  const MapMesh* FindMesh(MapLayer kind, std::string_view name) const;
  const MapLine* FindLine(std::string_view name) const;
  // Where the marker of `place` stands on the map of that world: the world's own point for
  // it, else the common one; nothing when the asset has no point for it.
  std::optional<MapPosition> PositionOn(MapName map, MapName place) const;
};
