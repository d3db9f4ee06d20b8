#include "components/map/TouchReceiver.h"

#include <string>

#include "components/map/AnimatedTouchButton.h"
#include "components/map/CameraHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"

void TouchReceiver::Start() {
  if (auto* handler = GetComponent<CameraHandler>()) cameraHAndler = handler->ref<CameraHandler>();
}

void TouchReceiver::Update() {
  const Input* input = engine().GetSystem<Input>();
  if (!input || input->touchCount() != 1) return;
  const Touch& touch = input->GetTouch(0);
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  const Ray ray = cam->ScreenPointToRay(touch.position);

  bool hit2d = false;
  if (const Physics2D* physics = engine().GetSystem<Physics2D>()) {
    if (RaycastHit2D hit = physics->GetRayIntersection(ray)) {
      hit2d = true;
      GameObject* object = hit.gameObject();
      if (object->name == "marker") {
        if (auto* button = object->GetComponent<AnimatedTouchButton>()) button->OnTouchDetected(touch);
      }
      panFingerId = -1;
    }
  }
  if (!hit2d) {
    if (const Physics3D* physics3d = engine().GetSystem<Physics3D>()) {
      RaycastHit hit;
      if (physics3d->Raycast(ray, hit)) {
        touch3ddetected = true;
        Log::Info("touch3ddetected");
      }
    }
  }
  if (!touch3ddetected) return;
  if (touch.phase == TouchPhase::Began) {
    panFingerId = touch.fingerId;
    Log::Info("began touch detected with id " + std::to_string(touch.fingerId));
  } else if (touch.phase == TouchPhase::Ended) {
    touch3ddetected = false;
    panFingerId = -1;
  }
}
