#include "components/menu/UISfxMusicSettings.h"

#include "components/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void UISfxMusicSettings::ToggleMusic(const std::string&, bool _isMusicOn) {
  Log::Info(std::string("toggling music to: ") + TrueFalse(_isMusicOn));
  if (SoundManager* sound = SoundManager::instance(engine())) sound->MusicSetActive(_isMusicOn);
}

void UISfxMusicSettings::TogglSfx(const std::string&, bool _iSfxOn) {
  Log::Info(std::string("toggling sfx to: ") + TrueFalse(_iSfxOn));
  if (SoundManager* sound = SoundManager::instance(engine())) sound->SfxSetActive(_iSfxOn);
}

void UISfxMusicSettings::OnEnable() {
  FilePrefs::Instance().Flush();
  pendingSync_ = true;
}

void UISfxMusicSettings::OnDisable() { FilePrefs::Instance().Flush(); }

void UISfxMusicSettings::LateUpdate() {
  if (!pendingSync_) return;
  pendingSync_ = false;
  SoundManager* sound = SoundManager::instance(engine());
  if (!sound) return;
  FilePrefs& prefs = FilePrefs::Instance();
  const bool music = prefs.GetBool(kMusicKey, false);
  const bool sfx = prefs.GetBool(kSfxKey, true);
  if (music != sound->musicIsOn) sound->MusicSetActive(music);
  if (sfx != sound->sfxIsOn) sound->SfxSetActive(sfx);
}
