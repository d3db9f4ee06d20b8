#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/PointerEvents.h"

class MarkerControl;

// The touch and drag part of a marker, on its child "marker". Its events are wired in the
// marker template to the parent's MarkerControl; in edit mode it drags the marker.
class MarkerButton : public Component,
                     public IPointerDownHandler,
                     public IPointerExitHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  Event<> buttonClicked;
  Event<> buttonDowned;
  Event<> buttonCanceled;

  // In edit mode a drag moves the marker (unless the padlock keeps built-in places put).
  bool editMode() const { return editMode_; }
  void setEditMode(bool edit) { editMode_ = edit; }
  bool isDragging() const { return dragging_; }
  bool isTouched() const { return touched_; }
  // The helicopter flew over the marker: the touch is forgotten, the marker chosen.
  void OnFlownOver();

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // The pointer went on to another object (a blocking area): the drag stops.
  void OnEnteredOtherObject() { StopDragging(); }

 protected:
  // First frame: finds the parent marker.
  void Start() override;
  // A drag cut short by a hidden or removed marker lets the map pan again.
  void OnDisable() override;

 private:
  // The point of the picture the finger holds, from the picture's origin, at the picture's
  // own scale: the look of a touched or selected marker grows it, and the point stays under
  // the finger all the same.
  Vector2 grabbedOnPicture_;
  bool taken_ = false;  // since the finger went down
  void Take(Vector3 grabbed);
  float PictureScale() const;
  void Lookup();
  MarkerControl* Parent();
  void MoveParentTo(const PointerEventData& e);
  void StopDragging();
  void HoldCameraPan(bool held) const;

  bool editMode_ = false;
  bool dragging_ = false;
  bool touched_ = false;
  Ref<MarkerControl> parentControl_;
};
