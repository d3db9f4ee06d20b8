#include "components/menu/ConditionalDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool ConditionalDisplay::compare(int32_t value, int32_t test, ::CompareCondition compareCondition) {
  switch (compareCondition) {
    case ::CompareCondition::UNEQUAL:
      return value != test;
    case ::CompareCondition::LOWER:
      return value < test;
    case ::CompareCondition::EQUAL_OR_LOWER:
      return value <= test;
    case ::CompareCondition::HIGHER:
      return value > test;
    case ::CompareCondition::EQUAL_OR_HIGHER:
      return value >= test;
    case ::CompareCondition::EQUAL:
      break;
  }
  return value == test;
}

void ConditionalDisplay::CheckIt() {
  if (PrefKeyString.empty()) return;
  const int32_t value = EnginePrefs::Instance().GetInt(PrefKeyString, 0);
  const bool holds = compare(value, PrefKeyValue, CompareCondition);
  if (targetButton) targetButton->interactable = holds;
  if (targetText) targetText->raycastTarget = holds;
  if (targetObject) targetObject->SetActive(holds);
}
