#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

class Camera;

// Taps, swipes and pinches of the fingers (the mouse counts as one) on the map, read from
// the Input system every frame. Fingers that go down on a UI element are not the map's:
// they neither tap, swipe nor pinch. The mouse wheel is reported as a pinch. Switching the
// component off stops every report. Screen distances are pixels times the pixel scale.
class GestureDetector : public Component {
 public:
  Event<Vector2> onTap;         // screen position of a short press without movement
  Event<Vector2> onSwipe;       // finger movement in pixels since the previous report
  Event<float, float> onPinch;  // old and new distance between two fingers, pixels
  // A swiping finger lifted while still moving: its speed then, pixels per second (a finger
  // that rested before lifting reports nothing).
  Event<Vector2> onSwipeEnd;

  float tapMaxMovement = 20;    // a finger that moves farther swipes instead of tapping
  float tapMaxDuration = 0.5f;  // seconds of real time
  float wheelPinchStep = 40;    // pixels of pinch per wheel step
  float swipeEndRest = 0.08f;   // seconds without movement after which a lift is no fling

  // The camera the reports refer to: the one on this object, else the main camera.
  Camera* camera() const;

 protected:
  // Forgets fingers seen before the switch, so a finger held across it does not jump.
  void OnEnable() override;
  // Every frame while enabled: reads the frame's touches and wheel and reports.
  void Update() override;
  // Drops the fingers in flight.
  void OnDisable() override;

 private:
  struct Finger {
    int id;
    bool map;  // went down off the UI
    bool swiping;
    bool tapAllowed;
    Vector2 start;
    Vector2 last;  // position of the previous swipe report
    float startTime;
    Vector2 velocity;  // smoothed, pixels per second
    float lastMoveTime;
  };
  Finger* Find(int id);
  bool OverUI(Vector2 screen) const;

  std::vector<Finger> fingers_;
  std::vector<int> mapFingers_;  // indices into the frame's touches, reused
  bool pinching_ = false;
  float pinchDistance_ = 0;
};
