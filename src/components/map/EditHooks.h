#pragma once
#include <string>

#include "engine/core/Component.h"

class MapControl;
class MarkerControl;
class Questionnaire;
struct LevelEntry;

// What markers and the level play controller need of edit mode's components. The edit
// controller, its header, the padlock and the difficulty badge derive from these, so that
// neither markers nor the level play controller depend on edit mode.

// The padlock of edit mode: while locked, built-in markers stay put.
class EditLockerBase : public Component {
 public:
  bool editLocked = true;
};

// The edit controller: started by the level play controller, told when a marker is chosen.
class EditManagerBase : public Component {
 public:
  // Edit mode's padlock, set by the scene builder; without one built-in markers move freely.
  Ref<EditLockerBase> padlock;

  // The start of edit mode, once the map's markers are prepared for editing; the
  // questionnaire is the quiz's own, shared for the scene's lifetime.
  virtual void Init(const LevelEntry& level, Questionnaire* questionnaire, Transform* parentMarkerHolder,
                    MapControl* mapControl) = 0;
  virtual void OnMarkerSelected(MarkerControl& marker) = 0;
  // Edit mode is left at once (the escape key), with the edits confirmed so far kept.
  virtual void KeepEdits() {}
};

// The header of the edit screen: the level play controller names the level.
class EditHeaderBase : public Component {
 public:
  const LevelEntry* level = nullptr;
  virtual void SetLevelName(const std::string& name) = 0;
};

// The difficulty number shown on a marker in edit mode.
class MarkerBadgeBase : public Component {
 public:
  virtual void SetDifficulty(int value) = 0;
};
