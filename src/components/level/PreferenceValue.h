#pragma once
#include <string>

#include "engine/core/Component.h"

// Counts a number of the engine's store up or down from a button (how often a page was
// opened, for instance). A key of two characters or fewer does nothing; the store is saved
// with the others, not here.
class PreferenceValue : public Component {
 public:
  std::string prefKeyString;

  void OnIncrease() { Change(+1); }
  void OnDecrease() { Change(-1); }

 private:
  void Change(int step);
};
