#include "engine/render/MeshRenderer2D.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Transform.h"

namespace {
// Whether every index names one of the `n` vertices. A map's mesh has a third of a million
// of them: four at a time where the processor has SSE2 (unsigned, compared as signed with
// the top bit flipped).
bool IndicesWithin(std::span<const uint32_t> indices, size_t n) {
  if (n == 0) return indices.empty();
  if (n > std::numeric_limits<uint32_t>::max()) return true;
  const auto last = static_cast<uint32_t>(n - 1);
  size_t k = 0;
#if defined(__SSE2__)
  const __m128i flip = _mm_set1_epi32(std::numeric_limits<int32_t>::min());
  const __m128i bound = _mm_xor_si128(_mm_set1_epi32(static_cast<int32_t>(last)), flip);
  __m128i past = _mm_setzero_si128();
  for (; k + 4 <= indices.size(); k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices.data() + k));
    past = _mm_or_si128(past, _mm_cmpgt_epi32(_mm_xor_si128(v, flip), bound));
  }
  if (_mm_movemask_epi8(past) != 0) return false;
#endif
  for (; k < indices.size(); ++k) {
    if (indices[k] > last) return false;
  }
  return true;
}
}  // namespace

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
  const Color uncoloured = Color::white() * color;  // a map's meshes have no colours of their own
  for (size_t i = 0; i < n; ++i) {
    const Vector3 w = plane.Apply(m.vertices[i]);
    placed_[i] = {{w.x, w.y}, i < m.colors.size() ? m.colors[i] * color : uncoloured};
    placedLo_ = {std::min(placedLo_.x, w.x), std::min(placedLo_.y, w.y)};
    placedHi_ = {std::max(placedHi_.x, w.x), std::max(placedHi_.y, w.y)};
  }
  flat_ = flat_ && IndicesWithin(m.indices, n);  // a broken index takes the careful path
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
