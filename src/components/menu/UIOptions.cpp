#include "components/menu/UIOptions.h"

#include <utility>
#include <vector>

#include "components/menu/UISfxMusicSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "rules/level/PlaySettings.h"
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
  // The player's progress goes; how the player set the game up stays.
  std::vector<std::pair<const char*, bool>> kept;
  for (const char* key :
       {UISfxMusicSettings::kMusicKey, UISfxMusicSettings::kSfxKey, PlaySettings::kUntimedKey,
        PlaySettings::kReducedMotionKey, PlaySettings::kLargerTextKey}) {
    if (prefs.HasKey(key)) kept.emplace_back(key, prefs.GetBool(key));
  }
  prefs.DeleteAll();
  for (const auto& [key, on] : kept) prefs.SetBool(key, on);
  prefs.Flush();
  EnginePrefs::Instance().Save();
  // The shared questions keep the choices read from the store; without their keys they
  // would still be asked as chosen until the next start.
  QuestionSelection::RestoreCataloguePresets();
  SetActive(confirmLayer, false);
  SetActive(resetDoneNotice, true);
}
