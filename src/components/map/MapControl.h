#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "rules/map/WorldFrame.h"
#include "rules/vocabulary/MapName.h"

class Animator;
class CameraHandler;

// One world's map object (tagged "Map", named like its MapName): shows its picture while in
// play and brings the main camera to itself.
class MapControl : public Component {
 public:
  MapName mapName = MapName::UNDEFINED;
  float targetZoom = 2.5f;
  Vector2 targetOffset;
  Ref<Animator> markerAnimator;
  std::string idleAnimationParameterName = "Idle";
  std::string disabledAnimationParameterName = "Disabled";
  std::string strongAnimationParameterName = "Strong";
  std::string highlightAnimationParameterName = "Highlight";
  bool inplay = false;
  Ref<GameObject> map;
  bool panAndZoomEnabled = true;
  // What the world is about on this map (its province or the country and its places). With
  // it, and a CameraFraming beside the camera handler, the camera's move to the map (not
  // the fly move) frames it into the free part of the screen instead of going to the
  // focus at targetZoom; the focus stays where new places are put.
  std::optional<Box2> frameArea;
  // The helicopter's speed over this map, world units per second (0: as the helicopter has
  // it), so that a province flies as long across its view as the whole country does.
  float flySpeed = 0;
  // Where the helicopter may fly over this map (half size 0: as the helicopter has it).
  Vector2 flyAreaCentre;
  Vector2 flyAreaHalfSize;

  void SetAtPlay(bool enable);
  void DoHighLight(bool enable);
  Vector3 GetMapFocusPosition() const;
  // Point-at, multiple-choice and type levels: the map framed (or its focus and zoom),
  // gestures as the map allows.
  void MoveCameraToAndWait();
  // Fly levels: two steps further out, following the helicopter, which flies at the map's
  // speed inside its fly area.
  void MoveCameraToAndFly();

 protected:
  // Creation: the object name decides the identity; out of play.
  void Awake() override;

 private:
  CameraHandler* MainCameraHandler() const;
  // The framing of frameArea for the screen now, when there is an area and a framing.
  bool FitToScreen(CameraHandler& handler, CameraFrame& frame);
};
