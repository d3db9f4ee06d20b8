#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MarkerControl;
class QuestionManager;
namespace UI {
class Text;
}

// Points at places by keyboard in a point-at level: the arrow keys move a ring from the
// place in focus to the nearest place in play in that direction (the camera following when
// it leaves the view), a line tells the place's kind ("een plaats", "een rivier") but not
// its name, and Enter (or Space) answers with it as a tap on it would. A focused button of
// the interface keeps Enter for itself; an arrow gives it back to the map.
class PlaceKeyboard : public Component {
 public:
  QuestionManager* quiz = nullptr;
  GameObject* ring = nullptr;       // over the focused place
  GameObject* kindPanel = nullptr;  // shown while a place has the focus
  UI::Text* kindLabel = nullptr;
  float cameraSeconds = 0.4f;

  MarkerControl* focused() const { return focused_.get(); }
  // Where an arrow (dx, dy) goes from the place (none: the place nearest the view's middle).
  MarkerControl* Nearest(MarkerControl* from, float dx, float dy) const;

 protected:
  // Every frame: the arrows and Enter while the quiz waits for a place, then the ring.
  void Update() override;

 private:
  bool Active() const;
  void FocusPlace(MarkerControl& marker);
  void Show(bool shown);
  Ref<MarkerControl> focused_;
};
