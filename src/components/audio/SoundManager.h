#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class AudioSource;

// The one sound manager of a run: background music and short effects on two sources, each
// switched by a stored setting ("MusicOn", "SfxOn"). It survives scene loads; copies that
// later scenes bring remove themselves.
class SoundManager : public Component {
 public:
  AudioSource* effectsSource = nullptr;  // effects, one at a time
  AudioSource* musicSource = nullptr;    // the music; its clip and looping are scene settings
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  bool musicIsOn = false;
  bool sfxIsOn = true;
  bool musicWasPaused = false;  // started or paused once: resume rather than restart

  // The live manager of this engine, or null.
  static SoundManager* Instance(const Engine& engine);

  void MusicSetActive(bool value);
  void SfxSetActive(bool value);
  // The clip always goes on the effects source; it sounds only while effects are on.
  void PlaySingle(std::shared_ptr<const AudioClip> clip);
  // One of the clips at a random pitch; nothing at all while effects are off.
  void RandomizeSfx(const std::vector<std::shared_ptr<const AudioClip>>& clips);

 protected:
  // Creation: becomes the instance and survives scene loads, or removes its object when
  // another manager is already live.
  void Awake() override;
  // Each enable: the stored switches are read again and applied to both sources.
  void OnEnable() override;
};
