#include "components/map/LinkFieldOfView.h"

#include "engine/render/Camera.h"

void LinkFieldOfView::Start() {
  if (auto* c = GetComponent<Camera>()) own_ = c->ref<Camera>();
}

void LinkFieldOfView::Update() {
  Camera* own = own_.get();
  const Camera* source = SourceCamera.get();
  if (own && source) own->fieldOfView = source->fieldOfView;
}
