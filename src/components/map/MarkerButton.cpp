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
    if (auto* lock = lockObject->GetComponent<EditLockerBase>()) EditLocker = lock->ref<EditLockerBase>();
  }
}

void MarkerButton::OnPointerDown(PointerEventData&) {
  if (IsDragging || IsTouched) return;
  IsTouched = true;
  ButtonDowned.Invoke();
}

void MarkerButton::OnPointerExit(PointerEventData& e) {
  // A finger that outruns its marker for a frame keeps dragging it; only a blocking area
  // or the release ends a drag.
  if (!e.dragging) StopDragging();
  if (!IsTouched) return;
  IsTouched = false;
  ButtonCanceled.Invoke();
}

void MarkerButton::OnPointerClick(PointerEventData&) {
  if (IsDragging) return;
  IsTouched = false;
  ButtonClicked.Invoke();
}

void MarkerButton::OnBeginDrag(PointerEventData& e) {
  if (!IsEditMode) return;
  MarkerControl* control = parentControl.get();
  if (!control) return;
  const EditLockerBase* lock = EditLocker.get();
  if (lock && lock->EditLocked && !control->CustomizedMarker) return;
  // The dragged marker becomes the selection, so the drag is confirmed or undone with it.
  if (EditManagerBase* manager = control->editManager.get()) manager->OnMarkerSelected(*control);
  // Held where the finger went down on it: a drag begins only once the finger has moved a
  // little, and the place must not stay that far behind it.
  Vector3 grabbed = e.worldPosition;
  if (const Camera* camera = Camera::main(engine())) {
    Vector3 pressed;
    if (camera->ScreenPointToPlane(e.pressPosition, pressed, e.worldPosition.z)) grabbed = pressed;
  }
  const Vector3 offset = control->transform().position() - grabbed;
  ObjectDragOffset = {offset.x, offset.y, 0};
  IsDragging = true;
  HoldCameraPan(true);
}

void MarkerButton::StopDragging() {
  if (IsDragging) HoldCameraPan(false);
  IsDragging = false;
}

void MarkerButton::OnDisable() { StopDragging(); }

void MarkerButton::HoldCameraPan(bool held) const {
  Camera* camera = Camera::main(engine());
  if (auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr) handler->HoldPan(held);
}

void MarkerButton::MoveParentTo(const PointerEventData& e) {
  MarkerControl* control = parentControl.get();
  if (!control) return;
  const Vector3 target = e.worldPosition + ObjectDragOffset;
  control->transform().setPosition({target.x, target.y, 0});
}

void MarkerButton::OnDrag(PointerEventData& e) {
  if (IsEditMode && IsDragging) MoveParentTo(e);
}

void MarkerButton::OnEndDrag(PointerEventData& e) {
  if (!IsEditMode || !IsDragging) return;
  MoveParentTo(e);
  StopDragging();
}
