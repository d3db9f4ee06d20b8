#include "components/menu/UISfxMusicSettings.h"

#include "components/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void UISfxMusicSettings::ToggleMusic(const std::string&, bool on) {
  Log::Info(std::string("toggling music to: ") + TrueFalse(on));
  if (SoundManager* sound = SoundManager::Instance(engine())) sound->MusicSetActive(on);
}

void UISfxMusicSettings::ToggleSfx(const std::string&, bool on) {
  Log::Info(std::string("toggling sfx to: ") + TrueFalse(on));
  if (SoundManager* sound = SoundManager::Instance(engine())) sound->SfxSetActive(on);
}

void UISfxMusicSettings::OnEnable() {
  FilePrefs::Instance().Flush();
  pendingSync_ = true;
}

void UISfxMusicSettings::OnDisable() { FilePrefs::Instance().Flush(); }

void UISfxMusicSettings::LateUpdate() {
  if (!pendingSync_) return;
  pendingSync_ = false;
  SoundManager* sound = SoundManager::Instance(engine());
  if (!sound) return;
  FilePrefs& prefs = FilePrefs::Instance();
  const bool music = prefs.GetBool(kMusicKey, false);
  const bool sfx = prefs.GetBool(kSfxKey, true);
  if (music != sound->musicIsOn) sound->MusicSetActive(music);
  if (sfx != sound->sfxIsOn) sound->SfxSetActive(sfx);
}
