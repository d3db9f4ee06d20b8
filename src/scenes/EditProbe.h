#pragma once
#include <map>
#include <ostream>
#include <string>

#include "engine/core/Component.h"

class EditManager;
class UIListMenu;

// For end-to-end tests of the real binary in edit mode: prints to a stream (stdout) where
// a player would find the places, in window points from the top left, and what the edit
// screen says (the buttons are the ButtonProbe's):
//   probe edit ready                  edit mode is up and the camera rests
//   probe place NAME X Y WX WY        a marker's middle on the screen, its position in the world
//                                     in hundredths of a unit (again when it moves)
//   probe line TEXT                   a new instruction line
//   probe selected NAME               the selected place's name, "-" for none
//   probe lists TEXT                  a new message of the lists of places (" / " for a line end)
//   probe link LINK                   the link of the list shared last, whole
//   probe field TEXT                  the name field's text while it is shown (again when it changes)
// The game scene adds it only when the environment variable WL_PROBE is set.
class EditProbe : public Component {
 public:
  EditManager* edit = nullptr;
  UIListMenu* lists = nullptr;
  std::ostream* out = nullptr;  // stdout when unset

 protected:
  // After every frame's work: what changed since the previous frame.
  void LateUpdate() override;

 private:
  void Report(const std::string& key, const std::string& line);
  // One line to `out`, else to stdout, flushed.
  void Write(const std::string& line) const;

  std::map<std::string, std::string> last_;
  int stillFrames_ = 0;
  bool ready_ = false;
};
