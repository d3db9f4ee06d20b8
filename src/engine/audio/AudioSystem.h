#pragma once
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

class AudioClip;
class AudioSource;

// The engine's audio: every AudioSource of the engine, the listener (a pause that silences
// everything and holds every position, and a master volume) and the mixer the platform
// backend calls from its audio thread. Without a backend, playback advances on game time
// after each frame, so headless runs see clips end and loop.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}
  ~AudioSystem() override;

  // The listener.
  void SetPaused(bool paused);
  bool paused() const;
  void SetVolume(float volume);  // 0..1
  float volume() const;

  // A backend that calls Mix says so; playback then advances only through Mix.
  void SetMixerAttached(bool attached);
  bool mixerAttached() const;
  // Fills `frames` stereo frames (left, right, ...) at `sampleRate` with the sum of every
  // playing source (its volume, its pitch by linear resampling, the listener's volume),
  // clipped to -1..1, and moves the sources on. Silence while the listener is paused.
  void Mix(float* interleavedStereo, int frames, int sampleRate);

  // Headless playback: playing sources advance by the frame's game time.
  void AfterLateUpdate() override;

  int sourceCount() const;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  Engine& engine_;
  mutable std::mutex mutex_;
  std::vector<AudioSource*> sources_;
  std::vector<std::shared_ptr<const AudioClip>> pending_;  // clips to make outside the lock
  bool paused_ = false;
  float volume_ = 1;
  bool mixerAttached_ = false;
};
