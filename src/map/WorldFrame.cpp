#include "map/WorldFrame.h"

#include <algorithm>
#include <string>

#include "engine/core/EnumText.h"
#include "engine/core/Text.h"

namespace {
// A world of a single place still gets a view of some size around it (world units).
constexpr float kSmallestArea = 1;

// As the camera clamps its aim: the view stays inside the canvas while it fits.
float ClampAxis(float v, float halfView, float halfCanvas) {
  if (v + halfView > halfCanvas) return halfCanvas - halfView;
  if (v - halfView < -halfCanvas) return halfView - halfCanvas;
  return v;
}

float LongerSide(const FrameCamera& camera) { return std::max(camera.screenWidth, camera.screenHeight); }

// How many pixels per world unit the area may have in the box.
float FitScale(const Box2& area, const Box2& box, float margin) {
  const float w = std::max(area.width(), kSmallestArea);
  const float h = std::max(area.height(), kSmallestArea);
  return std::min(box.width() * (1 - 2 * margin) / w, box.height() * (1 - 2 * margin) / h);
}

void Add(const MapMesh* mesh, std::optional<Box2>& box) {
  if (!mesh) return;
  for (const MapPosition& v : mesh->vertices) {
    if (box) {
      box->Include(v);
    } else {
      box = Box2::Around(v);
    }
  }
}
}  // namespace

void Box2::Include(MapPosition p) {
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
}

std::optional<Box2> WorldArea(const MapAsset& asset, MapName map) {
  std::optional<Box2> box;
  // FRIESLAND_MAP is about the province FRIESLAND; maps without a province of their name
  // are about the whole country.
  std::string province = ToString(map);
  if (Text::EndsWith(province, "_MAP")) province.resize(province.size() - 4);
  const MapMesh* own = asset.FindMesh(MapLayer::Province, province);
  Add(own ? own : asset.FindMesh(MapLayer::Land, "NEDERLAND"), box);
  if (const MapWorldView* view = asset.FindView(map)) {
    for (MapName place : view->places) {
      const std::optional<MapPosition> at = asset.PositionOn(map, place);
      if (!at) continue;
      if (box) {
        box->Include(*at);
      } else {
        box = Box2::Around(*at);
      }
    }
  }
  return box;
}

float PixelsPerUnit(const FrameCamera& camera, float zoom) {
  return LongerSide(camera) * zoom / camera.canvasHeight;
}

Box2 FreeScreenArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered) {
  const Box2 screen{0, 0, camera.screenWidth, camera.screenHeight};
  std::optional<Box2> cover;
  for (const Box2& c : covered) {
    const Box2 clipped{std::max(c.minX, 0.0f), std::max(c.minY, 0.0f), std::min(c.maxX, screen.maxX),
                       std::min(c.maxY, screen.maxY)};
    if (clipped.empty()) continue;
    if (cover) {
      cover->Include({clipped.minX, clipped.minY});
      cover->Include({clipped.maxX, clipped.maxY});
    } else {
      cover = clipped;
    }
  }
  if (!cover) return screen;
  const Box2 cuts[4] = {
      {0, 0, screen.maxX, cover->minY},             // below
      {0, cover->maxY, screen.maxX, screen.maxY},   // above
      {0, 0, cover->minX, screen.maxY},             // left
      {cover->maxX, 0, screen.maxX, screen.maxY},   // right
  };
  const Box2* best = nullptr;
  float bestScale = 0;
  for (const Box2& cut : cuts) {
    if (cut.empty()) continue;
    const float scale = FitScale(area, cut, 0);
    if (!best || scale > bestScale) {
      best = &cut;
      bestScale = scale;
    }
  }
  return best ? *best : screen;
}

CameraFrame FrameArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered, float margin) {
  CameraFrame frame;
  frame.free = FreeScreenArea(area, camera, covered);
  const float longer = LongerSide(camera);
  if (longer <= 0 || camera.canvasHeight <= 0) {
    frame.aim = area.centre();
    return frame;
  }
  const float wanted = FitScale(area, frame.free, margin) * camera.canvasHeight / longer;
  frame.zoom = std::clamp(wanted, camera.zoomMin, std::max(camera.zoomMin, camera.zoomMax));
  const float scale = PixelsPerUnit(camera, frame.zoom);

  // The area's centre goes to the free box's centre.
  const MapPosition a = area.centre();
  const MapPosition f = frame.free.centre();
  const float cx = camera.screenWidth * 0.5f, cy = camera.screenHeight * 0.5f;
  frame.aim = {a.x - (f.x - cx) / scale, a.y - (f.y - cy) / scale};
  frame.aim.x = ClampAxis(frame.aim.x, camera.screenWidth / scale * 0.5f, camera.canvasWidth * 0.5f);
  frame.aim.y = ClampAxis(frame.aim.y, camera.screenHeight / scale * 0.5f, camera.canvasHeight * 0.5f);
  return frame;
}
