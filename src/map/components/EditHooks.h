#pragma once
#include "engine/core/Component.h"

class MarkerControl;

// What markers need of the edit mode's components. The edit controller, the padlock and
// the difficulty badge derive from these, so that markers do not depend on edit mode.

// The edit controller: told when a marker is chosen in edit mode.
class EditManagerBase : public Component {
 public:
  virtual void OnMarkerSelected(MarkerControl& marker) = 0;
};

// The padlock on the object tagged "LockedManager": while locked, built-in markers stay put.
class EditLockerBase : public Component {
 public:
  bool EditLocked = true;
};

// The difficulty number shown on a marker in edit mode.
class MarkerBadgeBase : public Component {
 public:
  virtual void SetDifficulty(int value) = 0;
};
