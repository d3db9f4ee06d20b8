#pragma once
#include <vector>

#include "components/map/FlyOverMarkers.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"

class MarkerButton;

// The helicopter of fly levels. Once its flight runs it never stops: it turns at most
// changeAngleSpeed degrees a frame towards the first finger (the mouse counts as one),
// slows down when the finger is on it, stays inside borderCentre ± border and answers by
// flying over a marker. Angles in degrees (0 flies towards +y, positive turns left), screen distances in
// pixels, positions in world units. The scene wires the quiz's start, pause, continuation
// and end to the four flight operations, and sets it as the camera's follow target.
class HeliControl : public Component, public ITriggerHandler2D {
 public:
  Ref<GameObject> touchReceiver2d;  // catches the touches while the flight runs
  Vector3 targetDisPosition;
  float targetDist = 0;
  float targetDistMinimal = 30;
  float changeDirectionSpeed = 1;  // not used
  Vector3 moveDirection;
  float speed = 20;
  float speedFactor = 0;
  float currentAngle = 0;
  float targetAngle = 0;
  float deltaAngle = 0;
  float changeAngleSpeed = 5;
  float smallAngleChange = 0;
  float angle = 0;
  bool firstTouch = false;
  Vector2 border{150, 160};
  Vector2 borderCentre;  // the middle of the border: the map's own, where it has one
  // Whether the quiz takes an answer now; a marker reached meanwhile (during the feedback on
  // the place before) answers as soon as it does. Unset: always.
  Callback<bool()> answerAwaited;
  // Told whenever the flight starts (true) or stops, and at the start (false): the scene turns
  // the rotor only in flight, so that a panel over a standing helicopter is a frame at rest.
  Callback<void(bool flying)> flightChanged;

  // Whether the flight runs (from the quiz's start to its end, but for pauses).
  bool flying() const { return started_; }

  // Each only when the helicopter is active in the hierarchy.
  void OnStarted();
  void OnContinue();
  void OnPaused();
  void OnFinished();

  static Vector2 DegreeToVector2(float degree);
  static Vector2 RadianToVector2(float radian);

  void OnTriggerEnter2D(Collider2D& other) override { overlaps_.Enter(other); }
  void OnTriggerExit2D(Collider2D& other) override { overlaps_.Exit(other); }

  // The marker the helicopter is over now (see FlyOverMarkers), or null; and those standing
  // on the very same place with it.
  MarkerButton* CurrentSpot();
  const std::vector<MarkerButton*>& SpotTies() const { return overlaps_.SpotTies(); }

 protected:
  void Start() override;
  // Every frame while the flight runs: finger, heading, move, then the marker it is over.
  void Update() override;

 private:
  void SetFlight(bool run);
  float PixelScale() const;
  void ReadFinger();
  // The arrow keys held now as a direction on the screen; false when none is.
  bool ReadArrows();
  void TurnAndMove();
  void AnswerBySpot();
  static void Click(MarkerButton& button);

  bool started_ = false;
  FlyOverMarkers overlaps_;
  Ref<MarkerButton> spot_;                  // the marker it was over last frame
  std::vector<Ref<MarkerButton>> pending_;  // reached, not yet answered: the quiz took no answer
};
