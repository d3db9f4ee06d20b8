#include "components/level/PreferenceValue.h"

#include "engine/prefs/EnginePrefs.h"

void PreferenceValue::Change(int step) {
  if (prefKeyString.size() <= 2) return;
  EnginePrefs& prefs = EnginePrefs::Instance();
  prefs.SetInt(prefKeyString, prefs.GetInt(prefKeyString, 0) + step);
}
