#pragma once
#include <map>
#include <ostream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class Engine;
class WorldSwipeMenu;

// For end-to-end tests of the real binary: prints to a stream (stdout) where a player would
// click the buttons that can be clicked now, in window coordinates (points from the top
// left), once each has come to rest, and when a reported one can no longer be clicked there:
//   probe button NAME X Y     a button's or text field's object name ("Level9,1" for a level
//                             button)
//   probe gone NAME           it moved, was hidden or covered, or its scene went
//   probe world N             the world carousel has come to rest at world N
//   probe focus NAME          the keyboard's focus (its ring shown) moved to that button
// Added to a scene only when the environment variable WL_PROBE is set.
class ButtonProbe : public Component {
 public:
  WorldSwipeMenu* carousel = nullptr;
  std::ostream* out = nullptr;  // stdout when unset

  // Screen pixels (origin lower left) to window points (origin upper left).
  static Vector2 ToWindow(const Engine& engine, Vector2 screen);

 protected:
  // After every frame's work: buttons that came to rest since the previous frame.
  void LateUpdate() override;
  // The scene goes: every reported button with it.
  void OnDestroy() override;

 private:
  struct Seen {
    Vector2 at;
    int stillFrames = 0;
    bool reported = false;
    bool present = false;
  };
  // One line to `out`, else to stdout, flushed.
  void Write(const std::string& line) const;
  void Gone(const std::string& name, Seen& seen);
  // A clickable widget seen this frame at `at` (window points).
  void See(const std::string& name, Vector2 at);
  std::map<std::string, Seen> seen_;
  int reportedWorld_ = 0;
  std::string reportedFocus_;
  static constexpr int kStillFrames = 20;
};
