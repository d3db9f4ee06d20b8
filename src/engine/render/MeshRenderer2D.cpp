#include "engine/render/MeshRenderer2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

void MeshRenderer2D::Render(const WorldView& view, Renderer& renderer) {
  if (!mesh || mesh->indices.empty()) return;
  const Key key{mesh.get(), PlaneTransform::Of(transform()), color};
  if (!placedValid_ || !(key == key_)) {
    key_ = key;
    PlaceOnPlane();
    built_ = false;
  }
  if (flat_) {
    DrawFlat(view, renderer);
    return;
  }
  if (!built_ || !(view == view_)) {
    view_ = view;
    Rebuild(view);
  }
  if (!onScreen_) return;
  if (allProjected_) {
    renderer.DrawTriangles(screen_, mesh->indices);
  } else {
    renderer.DrawTriangles(screen_, indices_);
  }
}

void MeshRenderer2D::PlaceOnPlane() {
  placedValid_ = true;
  ++rebuilds_;
  content_ = NewMeshContent();
  const Mesh2D& m = *mesh;
  const size_t n = m.vertices.size();
  placed_.resize(n);
  const PlaneTransform& plane = key_.plane;
  flat_ = plane.axisX.z == 0 && plane.axisY.z == 0;
  flatZ_ = plane.origin.z;
  placedLo_ = {1e30f, 1e30f};
  placedHi_ = {-1e30f, -1e30f};
  for (size_t i = 0; i < n; ++i) {
    const Vector3 w = plane.Apply(m.vertices[i]);
    const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
    placed_[i] = {{w.x, w.y}, c * color};
    placedLo_ = {std::min(placedLo_.x, w.x), std::min(placedLo_.y, w.y)};
    placedHi_ = {std::max(placedHi_.x, w.x), std::max(placedHi_.y, w.y)};
  }
  for (uint32_t i : m.indices) flat_ = flat_ && i < n;  // a broken index takes the careful path
}

void MeshRenderer2D::DrawFlat(const WorldView& view, Renderer& renderer) {
  if (placed_.empty()) return;
  // The backend gets the world vertices and one scale and offset per axis.
  const std::optional<MeshTransform> t = view.FlatPlaneProjection(flatZ_);
  if (!t) return;
  MeshDraw draw{placed_, mesh->indices, *t, content_};
  draw.onScreen = view.BoxOnScreen(t->Apply(placedLo_), t->Apply(placedHi_));
  draw.lo = placedLo_;
  draw.hi = placedHi_;
  renderer.DrawMesh(draw);
}

void MeshRenderer2D::Rebuild(const WorldView& view) {
  built_ = true;
  ++rebuilds_;
  const Mesh2D& m = *mesh;
  const size_t n = m.vertices.size();
  screen_.resize(n);
  projected_.assign(n, 1);
  allProjected_ = true;
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (size_t i = 0; i < n; ++i) {
    Vector2 p;
    float ppu;
    if (!view.Project(key_.plane.Apply(m.vertices[i]), p, ppu)) {
      projected_[i] = 0;
      allProjected_ = false;
      p = {};
    } else {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    screen_[i] = {p, placed_[i].color};
  }
  // A broken index (past the vertices) is treated like a vertex behind the camera.
  for (uint32_t i : m.indices) allProjected_ = allProjected_ && i < n;
  indices_.clear();
  if (!allProjected_) {
    // Triangles that reach behind the camera are left out.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
      if (a < n && b < n && c < n && projected_[a] && projected_[b] && projected_[c]) {
        indices_.insert(indices_.end(), {a, b, c});
      }
    }
  }
  onScreen_ = view.BoxOnScreen(lo, hi) && (allProjected_ || !indices_.empty());
}
