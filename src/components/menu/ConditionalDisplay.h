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
  EQUAL = 0,           // v = t
  UNEQUAL = 1,         // v != t
  LOWER = 2,           // v < t
  EQUAL_OR_LOWER = 3,  // v <= t
  HIGHER = 4,          // v > t
  EQUAL_OR_HIGHER = 5  // v >= t
};

// Shows, enables or makes tappable its targets while a number of the engine's store meets
// a condition (a "new" badge until a page was opened, for instance). Checked each time the
// component is shown; an empty key switches it off.
class ConditionalDisplay : public Component {
 public:
  std::string PrefKeyString;
  ::CompareCondition CompareCondition = ::CompareCondition::UNEQUAL;
  int32_t PrefKeyValue = 0;
  UI::Button* targetButton = nullptr;
  UI::Text* targetText = nullptr;
  GameObject* targetObject = nullptr;

  void CheckIt();
  // The condition table; a value outside it compares as EQUAL.
  static bool compare(int32_t value, int32_t test, ::CompareCondition compareCondition);

 protected:
  void OnEnable() override { CheckIt(); }
};
