#pragma once
#include <vector>

#include "engine/render/Mesh2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/WorldView.h"

// An outline (coast, border) drawn as a band of triangles `width` world units wide. The
// points lie in the object's plane; the band is worked out again only when the points, the
// width, the colour or the placement change. In a plane facing the camera it goes to the
// backend with a transform; a turned plane is projected point by point when the camera moves.
class LineRenderer2D : public RendererComponent {
 public:
  float width = 0.5f;
  Color color = Color::white();
  bool loop = false;  // joins the last point to the first

  void SetPositions(std::vector<Vector2> points);
  const std::vector<Vector2>& positions() const { return points_; }

  void Render(const WorldView& view, Renderer& renderer) override;
  int rebuildCount() const { return rebuilds_; }

 private:
  void Place(const PlaneTransform& plane);
  void Project(const WorldView& view);

  std::vector<Vector2> points_;
  bool dirty_ = true;
  PlaneTransform plane_;
  bool flat_ = false;
  std::vector<Vertex2D> placed_;  // world x, y of the band
  Vector2 placedLo_, placedHi_;
  uint64_t content_ = 0;
  bool projected_ = false;  // screen_ holds the band for view_ (turned planes only)
  WorldView view_;
  float builtWidth_ = 0;
  Color builtColor_;
  bool builtLoop_ = false;
  std::vector<Vector2> band_;  // world plane
  std::vector<uint32_t> indices_;
  std::vector<Vertex2D> screen_;
  bool visible_ = false;
  int rebuilds_ = 0;
};
