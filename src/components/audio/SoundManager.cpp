#include "components/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/FilePrefs.h"

namespace {
// Per process, like the sources' mixer; the engine check keeps a manager of an earlier
// engine (an earlier run or test) from counting.
Ref<SoundManager>& Registered() {
  static Ref<SoundManager> registered;
  return registered;
}
}  // namespace

SoundManager* SoundManager::Instance(const Engine& engine) {
  SoundManager* manager = Registered().get();
  return manager && &manager->engine() == &engine ? manager : nullptr;
}

void SoundManager::Awake() {
  SoundManager* live = Instance(engine());
  if (live && live != this) {
    scene().Destroy(gameObject());
    return;
  }
  Registered() = ref<SoundManager>();
  engine().sceneManager().DontDestroyOnLoad(gameObject());
}

void SoundManager::OnEnable() {
  if (gameObject().destroyPending()) return;
  FilePrefs& prefs = FilePrefs::Instance();
  musicIsOn = prefs.GetBool("MusicOn", false);
  sfxIsOn = prefs.GetBool("SfxOn", true);
  if (musicSource) {
    if (musicIsOn) {
      musicSource->Play();
    } else {
      musicSource->Pause();
    }
  }
  if (!sfxIsOn && effectsSource && effectsSource->isPlaying()) effectsSource->Stop();
}

void SoundManager::MusicSetActive(bool value) {
  musicIsOn = value;
  if (!musicSource) return;
  if (value) {
    if (musicWasPaused) {
      musicSource->UnPause();
    } else {
      musicSource->Play();
      musicWasPaused = true;
    }
  } else if (musicSource->isPlaying()) {
    musicSource->Pause();
    musicWasPaused = true;
  }
}

void SoundManager::SfxSetActive(bool value) {
  sfxIsOn = value;
  if (!value && effectsSource) effectsSource->Stop();
}

void SoundManager::PlaySingle(std::shared_ptr<const AudioClip> clip) {
  if (!effectsSource) return;
  effectsSource->SetClip(std::move(clip));
  if (sfxIsOn) effectsSource->Play();
}

void SoundManager::RandomizeSfx(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
  if (!sfxIsOn || !effectsSource || clips.empty()) return;
  const int index = Random::Range(0, static_cast<int>(clips.size()));
  const float pitch = Random::Range(lowPitchRange, highPitchRange);
  effectsSource->SetPitch(pitch);
  effectsSource->SetClip(clips[static_cast<size_t>(index)]);
  effectsSource->Play();
}
