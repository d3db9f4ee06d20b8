#pragma once
#include <vector>

#include "engine/render/Mesh2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/WorldView.h"

// An outline (coast, border) or a course (river) drawn as a band of triangles `width` world
// units wide, and never thinner on the screen than `minScreenShare` of the screen's shorter
// side (so that it reads alike on a small and a sharp screen). The points lie in the
// object's plane; the band is made again only when the points or the drawn width change.
// In a plane facing the camera it is laid in the world once per band, placement and colour
// and goes to the backend with a transform (a pan costs nothing per point); a turned plane
// is laid on the screen point by point when the placement or the camera change.
class LineRenderer2D : public RendererComponent {
 public:
  float width = 0.5f;
  float minScreenShare = 0;
  Color color = Color::white();
  bool loop = false;  // joins the last point to the first

  void SetPositions(std::vector<Vector2> points);
  const std::vector<Vector2>& positions() const { return points_; }

  void Render(const WorldView& view, Renderer& renderer) override;
  // How often the band was made, and how often it was laid out point by point (in the
  // world for a flat plane, on the screen for a turned one).
  int rebuildCount() const { return rebuilds_; }
  int projectCount() const { return projections_; }
  // The width of the band last drawn, in the object's units.
  float drawnWidth() const { return builtWidth_; }

 private:
  float WidthFor(const WorldView& view, const PlaneTransform& plane) const;
  void Rebuild(float drawnWidth);
  void Place(const PlaneTransform& plane);
  void Project(const WorldView& view, const PlaneTransform& plane);

  std::vector<Vector2> points_;
  bool dirty_ = true;
  PlaneTransform plane_;
  WorldView view_;
  float builtWidth_ = 0;
  Color builtColor_;
  bool builtLoop_ = false;
  bool projected_ = false;     // screen_ (turned) or placed_ (flat) holds the band as it is drawn
  std::vector<Vector2> band_;  // the object's plane
  std::vector<uint32_t> indices_;
  std::vector<Vertex2D> screen_;
  std::vector<Vertex2D> placed_;  // world x, y of the band in a flat plane
  Vector2 placedLo_, placedHi_;
  uint64_t content_ = 0;
  uint64_t follower_ = 0;  // this renderer, for a backend: its band follows the zoom
  bool visible_ = false;
  int rebuilds_ = 0;
  int projections_ = 0;
};
