#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "rules/map/WorldFrame.h"

class CameraHandler;

// Beside the CameraHandler on the main camera: knows which interface panels lie over the
// map and frames an area of the map into the rest of the screen, as large as it fits, in
// portrait and landscape alike. A turned or resized screen frames the area of the last
// framing anew, unless the camera follows the helicopter.
class CameraFraming : public Component {
 public:
  // Panels that cover the map while it is played (hidden ones count: they will show).
  std::vector<Ref<GameObject>> coveringPanels;
  float margin = 0.04f;       // of the free box, on each side, for the markers' pictures
  float refitSeconds = 0.5f;  // the eased move after a change of the screen
  // A point brought into view stands at least this fraction of the free box inside it.
  float viewInset = 0.12f;
  // How far the player may zoom out of and into a framed area, as factors of its zoom; the
  // aim stays over the area.
  float playerZoomOut = 1.5f;
  float playerZoomIn = 5;

  // The aim and zoom that show the area largest in the free part of the screen now; also
  // remembered as the area to frame again after a screen change, and what the player's pans
  // and pinches are held to.
  CameraFrame Frame(const Box2& area);
  // The part of the screen the panels leave free for the area, pixels.
  Box2 FreeArea(const Box2& area);
  // Where the world point stands on the screen once the camera's moves are done (pixels).
  Vector2 ScreenAtRest(Vector3 world);
  // Eases the camera just so far that the point stands well inside the free part of the
  // screen; nothing when it already does. True when the camera moves.
  bool BringIntoView(Vector3 world, float duration);

 protected:
  // After every frame's Update (the panels have taken their places for the new screen): a
  // changed screen frames the remembered area again.
  void LateUpdate() override;

 private:
  CameraHandler* Handler() const;
  FrameCamera Lens() const;
  std::vector<Box2> Covered() const;

  bool hasArea_ = false;
  Box2 area_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
};
