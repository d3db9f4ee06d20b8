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
      parentControl = control->ref<MarkerControl>();
  }
  if (GameObject* lockObject = engine().FindWithTag("LockedManager")) {
    if (auto* lock = lockObject->GetComponent<EditLockerBase>()) editLocker = lock->ref<EditLockerBase>();
  }
}

void MarkerButton::OnPointerDown(PointerEventData&) {
  if (isDragging || isTouched) return;
  isTouched = true;
  buttonDowned.Invoke();
}

void MarkerButton::OnPointerExit(PointerEventData& e) {
  // A finger that outruns its marker for a frame keeps dragging it; only a blocking area
  // or the release ends a drag.
  if (!e.dragging) StopDragging();
  if (!isTouched) return;
  isTouched = false;
  buttonCanceled.Invoke();
}

void MarkerButton::OnPointerClick(PointerEventData&) {
  if (isDragging) return;
  isTouched = false;
  buttonClicked.Invoke();
}

void MarkerButton::OnBeginDrag(PointerEventData& e) {
  if (!isEditMode) return;
  MarkerControl* control = parentControl.get();
  if (!control) return;
  const EditLockerBase* lock = editLocker.get();
  if (lock && lock->editLocked && !control->customizedMarker) return;
  // The dragged marker becomes the selection, so the drag is confirmed or undone with it.
  if (EditManagerBase* manager = control->editManager.get()) manager->OnMarkerSelected(*control);
  const Vector3 offset = control->transform().position() - e.worldPosition;
  objectDragOffset = {offset.x, offset.y, 0};
  isDragging = true;
  HoldCameraPan(true);
}

void MarkerButton::StopDragging() {
  if (isDragging) HoldCameraPan(false);
  isDragging = false;
}

void MarkerButton::OnDisable() { StopDragging(); }

void MarkerButton::HoldCameraPan(bool held) const {
  Camera* camera = Camera::main(engine());
  if (auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr) handler->HoldPan(held);
}

void MarkerButton::MoveParentTo(const PointerEventData& e) {
  MarkerControl* control = parentControl.get();
  if (!control) return;
  const Vector3 target = e.worldPosition + objectDragOffset;
  control->transform().setPosition({target.x, target.y, 0});
}

void MarkerButton::OnDrag(PointerEventData& e) {
  if (isEditMode && isDragging) MoveParentTo(e);
}

void MarkerButton::OnEndDrag(PointerEventData& e) {
  if (!isEditMode || !isDragging) return;
  MoveParentTo(e);
  StopDragging();
}
