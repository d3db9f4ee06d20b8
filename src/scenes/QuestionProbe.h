#pragma once
#include <ostream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class QuestionManager;
class UIHeader;
class UIMainAndSub;
namespace UI {
class Button;
}

// For end-to-end tests of the real binary: prints to a stream (stdout) where a player
// would tap, in window coordinates (points from the top left), and what the play shows:
//   probe start X Y            the welcome panel's start button
//   probe ask NAME X Y         the asked place's marker, once the camera is at rest there
//   probe fly NAME X Y         in a fly level, where the asked place is while the camera
//                              follows the helicopter (again after each move of 3 points)
//   probe feedback TEXT        a new feedback line
//   probe score TEXT           a new header score
//   probe finished             the quiz is over
// The game scene adds it only when the environment variable WL_PROBE is set.
class PlaceKeyboard;
class Question;

class QuestionProbe : public Component {
 public:
  QuestionManager* quiz = nullptr;
  UI::Button* startButton = nullptr;
  UIMainAndSub* questions = nullptr;
  UIHeader* header = nullptr;
  // "probe place NAME X Y": the place the keyboard points at, when it changes.
  PlaceKeyboard* placeKeyboard = nullptr;
  std::ostream* out = nullptr;  // stdout when unset

  // Screen pixels (origin lower left) to window points (origin upper left).
  Vector2 ToWindow(Vector2 screen) const;

 protected:
  // After every frame's work: what changed since the previous frame.
  void LateUpdate() override;

 private:
  // One line to `out`, else to stdout, flushed.
  void Write(const std::string& line) const;
  bool CameraMoving() const;
  void Report(const std::string& line, std::string& last);
  // " N": the key of the right answer button, when the question has them.
  std::string RightKey(const Question& q) const;
  void ReportFlight(const std::string& name, Vector2 window);

  std::string lastStart_, lastAsk_, lastFly_, lastScore_, lastPlace_;
  int feedbackSets_ = 0;
  const void* flyAsked_ = nullptr;
  Vector2 flyAt_;
  const void* asked_ = nullptr;
  const void* askedShown_ = nullptr;
  Vector2 askedAt_;
  Vector2 lastWindow_;
  int stillFrames_ = 0;
  static constexpr int kStillFrames = 30;
  bool finished_ = false;
};
