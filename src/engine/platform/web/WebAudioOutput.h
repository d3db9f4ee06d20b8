#pragma once
#include "engine/core/Callback.h"

// The page's sound through WebAudio. Browsers start sound only after a gesture of the player,
// so the output opens on the first touch, click or key; its processing node pulls stereo
// from the mixer between frames, on the page's own thread. Suspended while the tab is hidden.
class WebAudioOutput {
 public:
  using Mixer = Callback<void(float* interleavedStereo, int frames, int sampleRate)>;

  WebAudioOutput() = default;
  ~WebAudioOutput();
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;

  // False without WebAudio in the browser.
  bool Open(Mixer mixer);
  void Close();
  void SetSuspended(bool suspended);

  // Called by the processing node.
  void Fill(float* interleavedStereo, int frames, int sampleRate);

 private:
  Mixer mixer_;
  bool open_ = false;
};
