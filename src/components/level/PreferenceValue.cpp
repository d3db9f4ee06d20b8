#include "components/level/PreferenceValue.h"

#include "engine/prefs/EnginePrefs.h"

void PreferenceValue::Change(int step) {
  if (PrefKeyString.size() <= 2) return;
  EnginePrefs& prefs = EnginePrefs::Instance();
  prefs.SetInt(PrefKeyString, prefs.GetInt(PrefKeyString, 0) + step);
}
