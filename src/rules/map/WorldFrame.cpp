#include "rules/map/WorldFrame.h"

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

namespace {
bool Touch(const Box2& a, const Box2& b, float gap) {
  return a.minX <= b.maxX + gap && b.minX <= a.maxX + gap && a.minY <= b.maxY + gap && b.minY <= a.maxY + gap;
}

// Panels that touch or nearly touch (a column of header and question) count as one.
std::vector<Box2> Clusters(const std::vector<Box2>& covered, const Box2& screen) {
  const float gap = 0.04f * std::min(screen.width(), screen.height());
  std::vector<Box2> clusters;
  for (const Box2& c : covered) {
    Box2 box{std::max(c.minX, screen.minX), std::max(c.minY, screen.minY), std::min(c.maxX, screen.maxX),
             std::min(c.maxY, screen.maxY)};
    if (box.empty()) continue;
    // Swallow every cluster it touches, until none is left to join.
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < clusters.size(); ++i) {
        if (!Touch(clusters[i], box, gap)) continue;
        box.Include({clusters[i].minX, clusters[i].minY});
        box.Include({clusters[i].maxX, clusters[i].maxY});
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
    }
    clusters.push_back(box);
  }
  return clusters;
}

// The free box left beside each cluster on the side `sides` picks for it (two bits each).
Box2 Cut(const Box2& screen, const std::vector<Box2>& clusters, unsigned sides) {
  Box2 free = screen;
  for (const Box2& c : clusters) {
    switch (sides & 3) {
      case 0:
        free.maxY = std::min(free.maxY, c.minY);
        break;  // below it
      case 1:
        free.minY = std::max(free.minY, c.maxY);
        break;  // above it
      case 2:
        free.maxX = std::min(free.maxX, c.minX);
        break;  // left of it
      default:
        free.minX = std::max(free.minX, c.maxX);
        break;  // right of it
    }
    sides >>= 2;
  }
  return free;
}
}  // namespace

Box2 FreeScreenArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered) {
  const Box2 screen{0, 0, camera.screenWidth, camera.screenHeight};
  std::vector<Box2> clusters = Clusters(covered, screen);
  // Few panels: every choice of side per cluster is tried.
  if (clusters.size() > 6) clusters.resize(6);
  std::optional<Box2> best;
  float bestScale = 0;
  for (unsigned sides = 0; sides < (1u << (2 * clusters.size())); ++sides) {
    const Box2 free = Cut(screen, clusters, sides);
    if (free.empty()) continue;
    const float scale = FitScale(area, free, 0);
    if (!best || scale > bestScale) {
      best = free;
      bestScale = scale;
    }
  }
  return best ? *best : screen;
}

CameraFrame FrameArea(const Box2& area, const FrameCamera& camera, const std::vector<Box2>& covered,
                      float margin) {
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
