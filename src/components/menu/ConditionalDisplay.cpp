#include "components/menu/ConditionalDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool ConditionalDisplay::Compare(int32_t value, int32_t test, ::CompareCondition compareCondition) {
  switch (compareCondition) {
    case ::CompareCondition::Unequal:
      return value != test;
    case ::CompareCondition::Lower:
      return value < test;
    case ::CompareCondition::EqualOrLower:
      return value <= test;
    case ::CompareCondition::Higher:
      return value > test;
    case ::CompareCondition::EqualOrHigher:
      return value >= test;
    case ::CompareCondition::Equal:
      break;
  }
  return value == test;
}

void ConditionalDisplay::CheckIt() {
  if (prefKeyString.empty()) return;
  const int32_t value = EnginePrefs::Instance().GetInt(prefKeyString, 0);
  const bool holds = Compare(value, prefKeyValue, compareCondition);
  if (targetButton) targetButton->interactable = holds;
  if (targetText) targetText->raycastTarget = holds;
  if (targetObject) targetObject->SetActive(holds);
}
