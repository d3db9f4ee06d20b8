#include "components/menu/UIOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/quiz/QuestionSelection.h"

namespace {
void SetActive(GameObject* object, bool value) {
  if (object) object->SetActive(value);
}
}  // namespace

void UIOptions::OnEnable() {
  SetActive(confirmLayer, false);
  SetActive(resetDoneNotice, false);
}

void UIOptions::OnResetRequest() {
  SetActive(resetDoneNotice, false);
  SetActive(confirmLayer, true);
}

void UIOptions::OnResetCancel() { SetActive(confirmLayer, false); }

bool UIOptions::IsAsking() const { return confirmLayer && confirmLayer->activeSelf(); }

void UIOptions::DoReset() {
  Log::Info("oke, resetting player data.");
  FilePrefs& prefs = FilePrefs::Instance();
  prefs.DeleteAll();
  prefs.Flush();
  EnginePrefs::Instance().Save();
  // The shared questions keep the choices read from the store; without their keys they
  // would still be asked as chosen until the next start.
  QuestionSelection::RestoreCataloguePresets();
  SetActive(confirmLayer, false);
  SetActive(resetDoneNotice, true);
}
