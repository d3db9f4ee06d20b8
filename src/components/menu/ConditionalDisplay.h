#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

// How a stored number v is compared with the configured value t.
enum class CompareCondition : int32_t {
  Equal = 0,         // v = t
  Unequal = 1,       // v != t
  Lower = 2,         // v < t
  EqualOrLower = 3,  // v <= t
  Higher = 4,        // v > t
  EqualOrHigher = 5  // v >= t
};

// Shows, enables or makes tappable its targets while a number of the engine's store meets
// a condition (a "new" badge until a page was opened, for instance). Checked each time the
// component is shown; an empty key switches it off.
class ConditionalDisplay : public Component {
 public:
  std::string prefKeyString;
  ::CompareCondition compareCondition = ::CompareCondition::Unequal;
  int32_t prefKeyValue = 0;
  UI::Button* targetButton = nullptr;
  UI::Text* targetText = nullptr;
  GameObject* targetObject = nullptr;

  void CheckIt();
  // The condition table; a value outside it compares as EQUAL.
  static bool Compare(int32_t value, int32_t test, ::CompareCondition compareCondition);

 protected:
  void OnEnable() override { CheckIt(); }
};
