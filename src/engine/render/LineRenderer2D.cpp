#include "engine/render/LineRenderer2D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Stroke.h"

void LineRenderer2D::SetPositions(std::vector<Vector2> points) {
  points_ = std::move(points);
  dirty_ = true;
}

void LineRenderer2D::Render(const WorldView& view, Renderer& renderer) {
  if (points_.size() < 2 || width <= 0) return;
  const PlaneTransform plane = PlaneTransform::Of(transform());
  if (dirty_ || !(plane == plane_) || width != builtWidth_ || !(color == builtColor_) || loop != builtLoop_) {
    Place(plane);
  }
  if (flat_) {
    const float d = plane_.origin.z - view.cameraPosition.z;
    if (d < view.nearClip || d > view.farClip) return;
    const float halfW = 0.5f * view.pixelWidth, halfH = 0.5f * view.pixelHeight;
    MeshTransform t;
    t.scale = {halfW / (d * view.tanHalfWidth), halfH / (d * view.tanHalfHeight)};
    t.offset = {halfW - view.cameraPosition.x * t.scale.x, halfH - view.cameraPosition.y * t.scale.y};
    const Vector2 lo = t.Apply(placedLo_), hi = t.Apply(placedHi_);
    if (hi.x < 0 || lo.x > view.pixelWidth || hi.y < 0 || lo.y > view.pixelHeight) return;
    renderer.DrawMesh({placed_, indices_, t, content_});
    return;
  }
  if (!projected_ || !(view == view_)) Project(view);
  if (visible_) renderer.DrawTriangles(screen_, indices_);
}

void LineRenderer2D::Place(const PlaneTransform& plane) {
  ++rebuilds_;
  dirty_ = false;
  projected_ = false;
  plane_ = plane;
  builtWidth_ = width;
  builtColor_ = color;
  builtLoop_ = loop;
  content_ = NewMeshContent();
  // The band is made in the object's plane, so the width is in the object's units.
  band_.clear();
  indices_.clear();
  StrokePolyline(points_, loop, width, 0, band_, indices_);
  flat_ = plane.axisX.z == 0 && plane.axisY.z == 0;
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

void LineRenderer2D::Project(const WorldView& view) {
  ++rebuilds_;
  projected_ = true;
  view_ = view;
  screen_.resize(band_.size());
  visible_ = true;
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (size_t i = 0; i < band_.size(); ++i) {
    Vector2 p;
    float ppu;
    if (!view.Project(plane_.Apply(band_[i]), p, ppu)) {
      visible_ = false;  // a line reaching behind the camera is not drawn at all
      return;
    }
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    screen_[i] = {p, color};
  }
  visible_ = hi.x >= 0 && lo.x <= view.pixelWidth && hi.y >= 0 && lo.y <= view.pixelHeight;
}
