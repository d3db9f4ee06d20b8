#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/WorldView.h"

// Draws a Mesh2D in its object's plane. The vertices are laid on the plane (and tinted) only
// when the mesh, the tint or the object's placement changes. A mesh facing the camera (the
// map) goes to the backend as those vertices with one scale and offset per axis, so a frame
// costs the same whatever the camera does and however many vertices the mesh has; a turned
// mesh is projected vertex by vertex when the camera moves.
class MeshRenderer2D : public RendererComponent {
 public:
  std::shared_ptr<const Mesh2D> mesh;
  Color color = Color::white();  // multiplies the vertex colours

  void Render(const WorldView& view, Renderer& renderer) override;
  // How often the vertices were worked out one by one (tests see that frames reuse them).
  int rebuildCount() const { return rebuilds_; }

 private:
  struct Key {
    const Mesh2D* mesh = nullptr;
    PlaneTransform plane;
    Color color;
    bool operator==(const Key&) const = default;
  };
  void Rebuild(const WorldView& view);
  // The mesh laid on its plane with its tinted colours; kept while only the camera moves.
  void PlaceOnPlane();
  // Every vertex on one plane facing the camera: the placed vertices and a transform.
  void DrawFlat(const WorldView& view, Renderer& renderer);

  Key key_;
  bool placedValid_ = false;
  uint64_t content_ = 0;  // names placed_ for the backend
  WorldView view_;
  bool built_ = false;  // screen_ holds the careful projection for view_
  bool onScreen_ = false;
  bool allProjected_ = true;
  std::vector<Vertex2D> screen_;
  std::vector<Vertex2D> placed_;  // world x, y and tinted colour of each vertex
  bool flat_ = false;             // every vertex at depth flatZ_
  float flatZ_ = 0;
  Vector2 placedLo_, placedHi_;
  std::vector<unsigned char> projected_;
  std::vector<uint32_t> indices_;  // used when some vertices lie outside the clip planes
  int rebuilds_ = 0;
};
