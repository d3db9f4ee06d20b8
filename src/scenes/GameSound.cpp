#include "scenes/GameSound.h"

#include "components/audio/GameClips.h"
#include "components/audio/SfxPlay.h"
#include "components/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace GameSound {

void AddSoundManager(Scene& scene) {
  const GameClips& clips = GameClips::Shared();
  GameObject& object = scene.CreateGameObject("SoundManager");
  // Put together while inactive, so that the manager wakes up with both sources set.
  object.SetActive(false);
  auto& effects = object.AddComponent<AudioSource>();
  auto& music = object.AddComponent<AudioSource>(clips.music);
  music.SetLoop(true);
  music.SetVolume(0.35f);
  auto& manager = object.AddComponent<SoundManager>();
  manager.effectsSource = &effects;
  manager.musicSource = &music;
  object.SetActive(true);
}

void FillClips(SfxPlay& sfx) {
  const GameClips& clips = GameClips::Shared();
  sfx.sfx = clips.menuClick;
  sfx.sfxPositive = clips.positive;
  sfx.sfxNegative = clips.negative;
  sfx.sfxUIMenu = clips.menuClick;
  sfx.sfxUIBack = clips.back;
  sfx.sfxWin = clips.wins;
}

}  // namespace GameSound
