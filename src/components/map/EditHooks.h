#pragma once
#include <string>

#include "engine/core/Component.h"

class LevelDef;
class MapControl;
class MarkerControl;
class Questionnaire;

// What markers and the level play controller need of edit mode's components. The edit
// controller, its header, the padlock and the difficulty badge derive from these, so that
// neither markers nor the level play controller depend on edit mode.

// The edit controller: started by the level play controller, told when a marker is chosen.
class EditManagerBase : public Component {
 public:
  // The start of edit mode, once the map's markers are prepared for editing; the
  // questionnaire is the quiz's own, shared for the scene's lifetime.
  virtual void Init(LevelDef& levelDef, Questionnaire* questionnaire, Transform* parentMarkerHolder,
                    MapControl* mapControl) = 0;
  virtual void OnMarkerSelected(MarkerControl& marker) = 0;
  // Edit mode is left at once (the escape key), with the edits confirmed so far kept.
  virtual void KeepEdits() {}
};

// The header of the edit screen: the level play controller names the level.
class EditHeaderBase : public Component {
 public:
  LevelDef* levelDef = nullptr;
  virtual void SetLevelName(const std::string& name) = 0;
};

// The padlock on the object tagged "LockedManager": while locked, built-in markers stay put.
class EditLockerBase : public Component {
 public:
  bool editLocked = true;
};

// The difficulty number shown on a marker in edit mode.
class MarkerBadgeBase : public Component {
 public:
  virtual void SetDifficulty(int value) = 0;
};
