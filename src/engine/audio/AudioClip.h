#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

// A sound in memory: mono float samples (-1..1) at a sample rate. Immutable once made and
// shared by the sources that play it (the mixer thread reads it while they do).
//
// A clip can also be made from a recipe: its length is known at once, its samples are
// worked out the first time someone needs them (a source starting to play through a sound
// device, or a test reading them). A run without a sound device never pays for them.
class AudioClip {
 public:
  using Recipe = Callback<std::vector<float>()>;

  // A rate of 0 or less leaves the clip empty (silent), with an error line.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  // `sampleCount` samples that `recipe` makes on first use (it must make exactly that many;
  // a shorter result is padded with silence, a longer one cut).
  AudioClip(std::string name, size_t sampleCount, int sampleRate, Recipe recipe);
  static std::shared_ptr<const AudioClip> Make(std::string name, std::vector<float> samples, int sampleRate);
  static std::shared_ptr<const AudioClip> Lazy(std::string name, size_t sampleCount, int sampleRate,
                                               Recipe recipe);

  const std::string& name() const { return name_; }
  // Makes the samples first when the clip was made from a recipe and nobody needed them yet.
  const std::vector<float>& samples() const;
  int sampleRate() const { return sampleRate_; }
  size_t sampleCount() const { return sampleCount_; }
  float length() const;  // seconds
  // Whether the samples exist already (samples() will not have to make them).
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Makes the samples now, on the calling thread, if they are not there yet.
  void Prepare() const { samples(); }

 private:
  std::string name_;
  mutable std::vector<float> samples_;
  int sampleRate_;
  size_t sampleCount_;
  mutable Recipe recipe_;
  mutable std::once_flag made_;
  mutable std::atomic<bool> ready_{true};
};
