#pragma once
#include <cstdint>

#include "engine/core/Callback.h"

// The sound card, pulling interleaved stereo floats from a mixer in SDL's audio callback.
// The callback runs on SDL's audio thread: the mixer guards what it shares.
class SdlAudioOutput {
 public:
  using Mixer = Callback<void(float* interleavedStereo, int frames, int sampleRate)>;

  SdlAudioOutput() = default;
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device and starts pulling. Without a device (no sound card, CI)
  // it stays silent, logs one information line and returns false.
  bool Open(Mixer mixer);
  void Close();
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return sampleRate_; }

 private:
  static void Feed(void* self, uint8_t* stream, int bytes);

  Mixer mixer_;
  uint32_t device_ = 0;
  int sampleRate_ = 0;
  bool startedSubsystem_ = false;
};
