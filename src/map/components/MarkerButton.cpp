#include "map/components/MarkerButton.h"

#include "engine/core/Engine.h"
#include "map/components/EditHooks.h"
#include "map/components/MarkerControl.h"

void MarkerButton::Start() { Lookup(); }

void MarkerButton::Lookup() {
  if (Transform* parent = transform().parent()) {
    if (auto* control = parent->gameObject().GetComponent<MarkerControl>()) parentControl = control->ref<MarkerControl>();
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

void MarkerButton::OnPointerExit(PointerEventData&) {
  IsDragging = false;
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
  const Vector3 offset = control->transform().position() - e.worldPosition;
  ObjectDragOffset = {offset.x, offset.y, 0};
  IsDragging = true;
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
  IsDragging = false;
}
