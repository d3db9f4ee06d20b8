#include "components/map/CameraFraming.h"

#include <algorithm>

#include "components/map/CameraHandler.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {
// The root canvas lays out everything below it, so that the panels' rectangles are those
// of the screen now (the first frame of a scene runs before any drawing).
void LayOut(GameObject& panel) {
  UI::Canvas* root = nullptr;
  for (Transform* t = &panel.transform(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<UI::Canvas>()) root = canvas;
  }
  if (root) root->UpdateLayout();
}

Box2 ScreenBox(const RectTransform& rect) {
  const Rect r = rect.rect();
  const Vector3 a = rect.TransformPoint({r.x, r.y, 0});
  const Vector3 b = rect.TransformPoint({r.xMax(), r.yMax(), 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
}  // namespace

CameraHandler* CameraFraming::Handler() const { return GetComponent<CameraHandler>(); }

FrameCamera CameraFraming::Lens() const {
  FrameCamera lens;
  if (const CameraHandler* h = Handler()) {
    lens.canvasWidth = h->canvasWidth;
    lens.canvasHeight = h->canvasHeight;
    lens.zoomMin = h->zoomBounds[0];
    lens.zoomMax = h->zoomBounds[1];
  }
  lens.screenWidth = static_cast<float>(engine().screen().width);
  lens.screenHeight = static_cast<float>(engine().screen().height);
  return lens;
}

std::vector<Box2> CameraFraming::Covered() const {
  std::vector<Box2> covered;
  for (const Ref<GameObject>& ref : coveringPanels) {
    GameObject* panel = ref.get();
    if (!panel || !panel->rectTransform()) continue;
    LayOut(*panel);
    covered.push_back(ScreenBox(*panel->rectTransform()));
  }
  return covered;
}

Box2 CameraFraming::FreeArea(const Box2& area) { return FreeScreenArea(area, Lens(), Covered()); }

CameraFrame CameraFraming::Frame(const Box2& area) {
  hasArea_ = true;
  area_ = area;
  screenWidth_ = engine().screen().width;
  screenHeight_ = engine().screen().height;
  const CameraFrame frame = FrameArea(area, Lens(), Covered(), margin);
  if (CameraHandler* h = Handler()) {
    const FrameCamera lens = Lens();
    const float lo = std::max(lens.zoomMin, frame.zoom / playerZoomOut);
    const float hi = lens.zoomMax > lens.zoomMin ? std::min(lens.zoomMax, frame.zoom * playerZoomIn)
                                                 : frame.zoom * playerZoomIn;
    h->LimitPlayerTo({area.minX, area.minY}, {area.maxX, area.maxY}, lo, hi);
  }
  return frame;
}

Vector2 CameraFraming::ScreenAtRest(Vector3 world) {
  const CameraHandler* h = Handler();
  const FrameCamera lens = Lens();
  if (!h || lens.canvasHeight <= 0) return {};
  // The end of a running move, or where the camera is.
  Vector2 aim = h->aim();
  float zoom = h->zoom();
  h->PendingMove(aim, zoom);
  zoom = std::clamp(zoom, lens.zoomMin, std::max(lens.zoomMin, lens.zoomMax));
  const float scale = PixelsPerUnit(lens, zoom);
  return {lens.screenWidth * 0.5f + (world.x - aim.x) * scale,
          lens.screenHeight * 0.5f + (world.y - aim.y) * scale};
}

bool CameraFraming::BringIntoView(Vector3 world, float duration) {
  CameraHandler* h = Handler();
  if (!h) return false;
  const Vector2 at = ScreenAtRest(world);
  const Box2 free = FreeArea(Box2::Around({world.x, world.y}));
  const float insetX = free.width() * viewInset, insetY = free.height() * viewInset;
  const Box2 inner{free.minX + insetX, free.minY + insetY, free.maxX - insetX, free.maxY - insetY};
  const auto shift = [](float v, float lo, float hi) { return v < lo ? v - lo : v > hi ? v - hi : 0.0f; };
  const Vector2 off{shift(at.x, inner.minX, inner.maxX), shift(at.y, inner.minY, inner.maxY)};
  if (off.x == 0 && off.y == 0) return false;
  Vector2 aim = h->aim();
  float zoom = h->zoom();
  h->PendingMove(aim, zoom);
  const FrameCamera lens = Lens();
  const float scale =
      PixelsPerUnit(lens, std::clamp(zoom, lens.zoomMin, std::max(lens.zoomMin, lens.zoomMax)));
  h->MoveCameraTo(Vector2{aim.x + off.x / scale, aim.y + off.y / scale}, duration);
  return true;
}

void CameraFraming::LateUpdate() {
  const Screen& screen = engine().screen();
  if (!hasArea_ || (screen.width == screenWidth_ && screen.height == screenHeight_)) return;
  CameraHandler* h = Handler();
  if (!h) return;
  if (h->followMode()) {
    // The helicopter keeps the camera; only remember the new screen.
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    return;
  }
  const CameraFrame frame = Frame(area_);
  h->MoveCameraTo(Vector2{frame.aim.x, frame.aim.y}, refitSeconds);
  h->ZoomCameraTo(frame.zoom, refitSeconds);
}
