#pragma once
#include <optional>
#include <vector>

#include "rules/map/MapAsset.h"

// How a world is framed on the screen: the box of what the world is about, the part of the
// screen that the panels leave free, and the camera aim and zoom that put the one as large
// as it fits into the other. Screen boxes are pixels, origin lower left, y up.

// An axis-aligned box; world units on the map, pixels on the screen.
struct Box2 {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
  MapPosition centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
  bool empty() const { return !(maxX > minX && maxY > minY); }
  bool Contains(MapPosition p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  // Grows to hold the point.
  void Include(MapPosition p);
  static Box2 Around(MapPosition p) { return {p.x, p.y, p.x, p.y}; }
};

// The world's own area on its map: its province, or the country for the worlds of the
// whole country (the provinces, the big cities, the waters), grown to hold every place the
// world asks for. Nothing when the asset knows neither area nor places of the map.
std::optional<Box2> WorldArea(const MapAsset& asset, MapName map);

// What the camera of the map scene is: its canvas (world units, centred on the origin), the
// zoom range, and the screen it draws on. The longer side of the view spans
// canvasHeight / zoom world units.
struct FrameCamera {
  float canvasWidth = 0;
  float canvasHeight = 0;
  float zoomMin = 0;
  float zoomMax = 0;
  float screenWidth = 0;  // pixels
  float screenHeight = 0;
};

struct CameraFrame {
  MapPosition aim;  // the camera's aim point on the canvas
  float zoom = 1;
  Box2 free;  // the screen box the area was fitted into
};

// The largest screen box free of `covered` (the panels over the map): panels that touch
// count as one, the screen is cut beside each on one of its sides, and of all choices of
// sides the one that shows `area` largest wins.
Box2 FreeScreenArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered);

// Aim and zoom that show `area` as large as it fits into the free box, centred in it, with
// `margin` (a fraction of the free box on each side) left for the markers' pictures; the
// aim is kept inside the canvas as the camera keeps it.
CameraFrame FrameArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered,
                      float margin = 0.04f);

// Screen pixels per world unit at `zoom`.
float PixelsPerUnit(const FrameCamera& camera, float zoom);
