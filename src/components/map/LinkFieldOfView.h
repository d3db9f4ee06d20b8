#pragma once
#include "engine/core/Component.h"

class Camera;

// Keeps the camera of this object at the field of view of another one.
class LinkFieldOfView : public Component {
 public:
  Ref<Camera> SourceCamera;

 protected:
  // First frame: the own camera.
  void Start() override;
  // Every frame: copies the source camera's field of view.
  void Update() override;

 private:
  Ref<Camera> own_;
};
