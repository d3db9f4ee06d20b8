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

void MarkerButton::OnPointerDown(PointerEventData& e) {
  if (dragging_ || touched_) return;
  touched_ = true;
  // The point taken, before the touched look grows the picture.
  Take(e.worldPosition);
  buttonDowned.Invoke();
}

void MarkerButton::Take(Vector3 grabbed) {
  const Vector3 onPicture = grabbed - transform().position();
  grabbedOnPicture_ = Vector2{onPicture.x, onPicture.y} * (1 / PictureScale());
  taken_ = true;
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
  taken_ = false;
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
  // Held where the finger went down (a drag begins only once it has moved a little, and the
  // place must not stay that far behind it), else where the drag begins.
  if (!taken_) Take(e.worldPosition);
  dragging_ = true;
  HoldCameraPan(true);
}

void MarkerButton::StopDragging() {
  if (dragging_) HoldCameraPan(false);
  dragging_ = false;
  taken_ = false;
}

void MarkerButton::OnDisable() { StopDragging(); }

void MarkerButton::HoldCameraPan(bool held) const {
  Camera* camera = Camera::main(engine());
  if (auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr) handler->HoldPan(held);
}

float MarkerButton::PictureScale() const {
  const float s = transform().lossyScale().x;
  return s > 0 ? s : 1;
}

void MarkerButton::MoveParentTo(const PointerEventData& e) {
  MarkerControl* control = Parent();
  if (!control) return;
  const Vector2 held = grabbedOnPicture_ * PictureScale();
  const Vector3 fromPicture = control->transform().position() - transform().position();
  control->transform().setPosition(
      {e.worldPosition.x - held.x + fromPicture.x, e.worldPosition.y - held.y + fromPicture.y, 0});
}

void MarkerButton::OnDrag(PointerEventData& e) {
  if (editMode_ && dragging_) MoveParentTo(e);
}

void MarkerButton::OnEndDrag(PointerEventData& e) {
  if (!editMode_ || !dragging_) return;
  MoveParentTo(e);
  StopDragging();
}
