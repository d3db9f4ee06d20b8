#include "components/map/MarkerButton.h"

#include "components/map/CameraHandler.h"
#include "components/map/EditHooks.h"
#include "components/map/MarkerControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

void MarkerButton::Start() { Lookup(); }

void MarkerButton::Lookup() {
  if (Transform* parent = transform().parent()) {
    if (auto* control = parent->gameObject().GetComponent<MarkerControl>())
      parentControl_ = control->ref<MarkerControl>();
  }
}

MarkerControl* MarkerButton::Parent() {
  if (!parentControl_) Lookup();
  return parentControl_.get();
}

void MarkerButton::OnFlownOver() {
  touched_ = false;
  if (MarkerControl* control = Parent()) control->OnChosen(MarkerChoice::FlownOver);
}

void MarkerButton::OnPointerDown(PointerEventData&) {
  if (dragging_ || touched_) return;
  touched_ = true;
  buttonDowned.Invoke();
}

void MarkerButton::OnPointerExit(PointerEventData& e) {
  // A finger that outruns its marker for a frame keeps dragging it; only a blocking area
  // or the release ends a drag.
  if (!e.dragging) StopDragging();
  if (!touched_) return;
  touched_ = false;
  buttonCanceled.Invoke();
}

void MarkerButton::OnPointerClick(PointerEventData&) {
  if (dragging_) return;
  touched_ = false;
  buttonClicked.Invoke();
}

void MarkerButton::OnBeginDrag(PointerEventData& e) {
  if (!editMode_) return;
  MarkerControl* control = Parent();
  if (!control) return;
  EditManagerBase* manager = control->editManager.get();
  const EditLockerBase* lock = manager ? manager->padlock.get() : nullptr;
  if (lock && lock->editLocked && !control->customizedMarker) return;
  // The dragged marker becomes the selection, so the drag is confirmed or undone with it.
  if (manager) manager->OnMarkerSelected(*control);
  const Vector3 offset = control->transform().position() - e.worldPosition;
  dragOffset_ = {offset.x, offset.y, 0};
  dragging_ = true;
  HoldCameraPan(true);
}

void MarkerButton::StopDragging() {
  if (dragging_) HoldCameraPan(false);
  dragging_ = false;
}

void MarkerButton::OnDisable() { StopDragging(); }

void MarkerButton::HoldCameraPan(bool held) const {
  Camera* camera = Camera::main(engine());
  if (auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr) handler->HoldPan(held);
}

void MarkerButton::MoveParentTo(const PointerEventData& e) {
  MarkerControl* control = Parent();
  if (!control) return;
  const Vector3 target = e.worldPosition + dragOffset_;
  control->transform().setPosition({target.x, target.y, 0});
}

void MarkerButton::OnDrag(PointerEventData& e) {
  if (editMode_ && dragging_) MoveParentTo(e);
}

void MarkerButton::OnEndDrag(PointerEventData& e) {
  if (!editMode_ || !dragging_) return;
  MoveParentTo(e);
  StopDragging();
}
