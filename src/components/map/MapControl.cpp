#include "components/map/MapControl.h"

#include "components/map/CameraFraming.h"
#include "components/map/CameraHandler.h"
#include "components/map/HeliControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumText.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/GestureDetector.h"
#include "engine/render/Camera.h"

void MapControl::Awake() {
  const std::string objectName = Text::ToLower(gameObject().name);
  if (mapName == MapName::UNDEFINED || Text::ToLower(ToString(mapName)) != objectName) {
    // Exact upper-case names only, as the map objects are authored.
    const std::string wanted = Text::ToUpper(gameObject().name);
    const auto& names = EnumNames<MapName>::names;
    bool found = false;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == wanted) {
        mapName = static_cast<MapName>(i);
        found = true;
        break;
      }
    }
    if (!found) {
      Log::Error(Text::Format("Map object {0}: no map name {1}; the map is left as authored.",
                              gameObject().name, wanted));
      return;
    }
  }
  SetAtPlay(false);
  if (Animator* a = markerAnimator.get()) a->SetBool(disabledAnimationParameterName, false);
}

void MapControl::SetAtPlay(bool enable) {
  inplay = enable;
  if (GameObject* picture = map.get()) picture->SetActive(enable);
}

void MapControl::DoHighLight(bool enable) {
  Animator* a = markerAnimator.get();
  if (!a) return;
  if (enable) {
    a->SetBool(disabledAnimationParameterName, false);
    a->SetTrigger(highlightAnimationParameterName);
  } else {
    a->SetBool(disabledAnimationParameterName, !inplay);
    if (inplay) a->SetTrigger(strongAnimationParameterName);
  }
}

Vector3 MapControl::GetMapFocusPosition() const {
  const Vector3 p = transform().position();
  return {p.x + targetOffset.x, p.y + targetOffset.y, p.z};
}

CameraHandler* MapControl::MainCameraHandler() const {
  Camera* main = Camera::main(engine());
  return main ? main->GetComponent<CameraHandler>() : nullptr;
}

bool MapControl::FitToScreen(CameraHandler& handler, CameraFrame& frame) {
  auto* framing = handler.GetComponent<CameraFraming>();
  if (!framing || !frameArea) return false;
  frame = framing->Frame(*frameArea);
  return true;
}

void MapControl::MoveCameraToAndWait() {
  CameraHandler* handler = MainCameraHandler();
  if (!handler) return;
  CameraFrame frame;
  if (FitToScreen(*handler, frame)) {
    handler->MoveCameraTo(Vector2{frame.aim.x, frame.aim.y}, 2);
    handler->ZoomCameraTo(frame.zoom, 2);
  } else {
    handler->MoveCameraTo(GetMapFocusPosition(), 2);
    handler->ZoomCameraTo(targetZoom, 2);
  }
  if (auto* detector = handler->GetComponent<GestureDetector>()) detector->setEnabled(panAndZoomEnabled);
}

void MapControl::MoveCameraToAndFly() {
  CameraHandler* handler = MainCameraHandler();
  if (!handler) return;
  // Not framed: the camera follows the helicopter at the map's own zoom, which its speed
  // over the map is measured against.
  handler->MoveCameraTo(GetMapFocusPosition(), 2);
  handler->ZoomCameraTo(targetZoom + 2, 2);
  handler->setFollowMode(true);
  GameObject* follow = handler->followTarget.get();
  HeliControl* heli = follow ? follow->GetComponent<HeliControl>() : nullptr;
  if (!heli) return;
  if (flySpeed > 0) heli->speed = flySpeed;
  if (flyAreaHalfSize.x > 0 && flyAreaHalfSize.y > 0) {
    heli->borderCentre = flyAreaCentre;
    heli->border = flyAreaHalfSize;
  }
}
