#include "engine/render/LineRenderer2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Stroke.h"

void LineRenderer2D::SetPositions(std::vector<Vector2> points) {
  points_ = std::move(points);
  dirty_ = true;
}

float LineRenderer2D::WidthFor(const WorldView& view, const PlaneTransform& plane) const {
  if (minScreenShare <= 0) return width;
  Vector2 screen;
  float pixelsPerUnit = 0;
  if (!view.Project(plane.origin, screen, pixelsPerUnit)) return width;
  // Pixels one of the object's units covers: the plane may be scaled.
  const float scale = std::sqrt(plane.axisX.x * plane.axisX.x + plane.axisX.y * plane.axisX.y +
                                plane.axisX.z * plane.axisX.z);
  const float pixelsPerLocal = pixelsPerUnit * scale;
  const float minPixels = minScreenShare * std::min(view.pixelWidth, view.pixelHeight);
  return pixelsPerLocal > 0 ? std::max(width, minPixels / pixelsPerLocal) : width;
}

void LineRenderer2D::Render(const WorldView& view, Renderer& renderer) {
  if (points_.size() < 2 || width <= 0) return;
  const PlaneTransform plane = PlaneTransform::Of(transform());
  const float drawn = WidthFor(view, plane);
  const bool bandChanged = dirty_ || drawn != builtWidth_ || loop != builtLoop_;
  if (bandChanged) Rebuild(drawn);
  const bool laidOut = projected_ && plane == plane_ && color == builtColor_;
  if (plane.axisX.z == 0 && plane.axisY.z == 0) {
    if (!laidOut) Place(plane);
    if (placed_.empty()) return;
    const std::optional<MeshTransform> t = view.FlatPlaneProjection(plane.origin.z);
    if (!t) return;
    MeshDraw draw{placed_, indices_, *t, content_};
    draw.onScreen = view.BoxOnScreen(t->Apply(placedLo_), t->Apply(placedHi_));
    draw.lo = placedLo_;
    draw.hi = placedHi_;
    if (minScreenShare > 0) {
      if (follower_ == 0) follower_ = NewMeshContent();
      draw.viewFollower = follower_;
    }
    renderer.DrawMesh(draw);
    return;
  }
  if (!laidOut || !(view == view_)) Project(view, plane);
  if (visible_) renderer.DrawTriangles(screen_, indices_);
}

void LineRenderer2D::Rebuild(float drawnWidth) {
  ++rebuilds_;
  dirty_ = false;
  projected_ = false;
  builtWidth_ = drawnWidth;
  builtLoop_ = loop;
  // The band is made in the object's plane, so the width is in the object's units.
  band_.clear();
  indices_.clear();
  StrokePolyline(points_, loop, drawnWidth, 0, band_, indices_);
  screen_.resize(band_.size());
}

void LineRenderer2D::Place(const PlaneTransform& plane) {
  ++projections_;
  projected_ = true;
  plane_ = plane;
  builtColor_ = color;
  content_ = NewMeshContent();
  placed_.resize(band_.size());
  placedLo_ = {1e30f, 1e30f};
  placedHi_ = {-1e30f, -1e30f};
  for (size_t i = 0; i < band_.size(); ++i) {
    const Vector3 w = plane.Apply(band_[i]);
    placed_[i] = {{w.x, w.y}, color};
    placedLo_ = {std::min(placedLo_.x, w.x), std::min(placedLo_.y, w.y)};
    placedHi_ = {std::max(placedHi_.x, w.x), std::max(placedHi_.y, w.y)};
  }
}

void LineRenderer2D::Project(const WorldView& view, const PlaneTransform& plane) {
  ++projections_;
  projected_ = true;
  plane_ = plane;
  view_ = view;
  builtColor_ = color;
  visible_ = true;
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (size_t i = 0; i < band_.size(); ++i) {
    Vector2 p;
    float ppu;
    if (!view.Project(plane.Apply(band_[i]), p, ppu)) {
      visible_ = false;  // a line reaching behind the camera is not drawn at all
      return;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    screen_[i] = {p, color};
  }
  visible_ = view.BoxOnScreen(lo, hi);
}
