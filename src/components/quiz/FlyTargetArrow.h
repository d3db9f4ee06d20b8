#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

class QuestionManager;
namespace UI {
class Text;
}

// Shows the way in a fly level: while the place asked lies outside the part of the screen
// the panels leave free, an arrow at that part's edge points from the helicopter towards
// it, with how far it is ("12 km"). Hidden once the place is in sight, and between places.
class FlyTargetArrow : public Component {
 public:
  QuestionManager* quiz = nullptr;
  GameObject* pointer = nullptr;         // on a layer over the whole canvas: the arrow and the distance
  RectTransform* arrow = nullptr;        // turned to point; drawn pointing to the right
  UI::Text* distance = nullptr;          // upright
  RectTransform* distanceBox = nullptr;  // the distance's plate, on the inward side of the arrow
  // Panels over the map (hidden ones do not count): the arrow stays clear of them.
  std::vector<Ref<GameObject>> coveringPanels;
  float edgeMargin = 24;  // canvas units between the pointer and the free part's edge

  // "12 km" for 12.3 world units (kilometres), "4,5 km" below ten, "0,3 km" below one.
  static std::string DistanceText(float kilometres);
  // Where on `free` (inset so that a pointer of half-size `half` fits) a way from `from`
  // towards `to` leaves it; `to` itself when it lies inside.
  static Vector2 EdgePoint(const Rect& free, Vector2 half, Vector2 from, Vector2 to);

 protected:
  // After the camera has followed the helicopter: the pointer for this frame.
  void LateUpdate() override;

 private:
  // The screen (pixels) less the covering panels: each takes the side of it that costs least.
  Rect FreeScreen() const;
  void Hide();
};
