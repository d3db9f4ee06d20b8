#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

class CameraFraming;
class MarkerControl;
namespace UI {
class Text;
}

// Shows places to the player: a marker highlighted, a label with the place's name above
// its picture that follows the map, and the camera eased towards it when it stands outside
// the free part of the screen. Used to teach after a wrong answer and to show a missed
// place again at the end of a play.
class PlaceSpotlight : public Component {
 public:
  Prefab labelTemplate;              // a UI object with a picture and a UI::Text below it
  Transform* labelParent = nullptr;  // a layer covering the canvas; labels lie on it
  CameraFraming* framing = nullptr;  // without one the camera stays where it is
  float bringIntoViewSeconds = 0.8f;
  float labelFontSize = 40;  // canvas units
  float labelGap = 10;       // between the picture's top and the label

  // Labels the marker with `name` in `color` for `seconds` (0: until hidden); with
  // `highlight` the marker lights up as long; with `bringIntoView` the camera eases to it
  // when it is out of the free screen. A marker shown again keeps one label.
  void Show(MarkerControl& marker, const std::string& name, Color color, float seconds, bool highlight = true,
            bool bringIntoView = true);
  void Hide(const MarkerControl& marker);
  void HideAll();
  // The label of the marker while it is shown, else null.
  UI::Text* LabelOf(const MarkerControl& marker) const;

 protected:
  // After the frame's moves: labels follow their markers; those whose time is up go.
  void LateUpdate() override;

 private:
  struct Shown {
    Ref<MarkerControl> marker;
    Ref<GameObject> label;
    float until;  // game time; 0 = until hidden
  };
  GameObject* TakeLabel();
  void Place(const Shown& shown) const;

  std::vector<Shown> shown_;
  std::vector<Ref<GameObject>> pool_;
};
