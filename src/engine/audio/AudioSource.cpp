#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

AudioSource::~AudioSource() {
  if (system_) system_->Unregister(*this);
}

std::unique_lock<std::mutex> AudioSource::Lock() const {
  return system_ ? std::unique_lock<std::mutex>(system_->mutex_) : std::unique_lock<std::mutex>();
}

void AudioSource::Awake() {
  if (system_) return;
  if (auto* system = engine().GetSystem<AudioSystem>()) system->Register(*this);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  auto lock = Lock();
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = paused_ = false;
  position_ = 0;
}

std::shared_ptr<const AudioClip> AudioSource::clip() const {
  auto lock = Lock();
  return clip_;
}

void AudioSource::SetVolume(float volume) {
  auto lock = Lock();
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::volume() const {
  auto lock = Lock();
  return volume_;
}

void AudioSource::SetPitch(float pitch) {
  auto lock = Lock();
  pitch_ = std::isfinite(pitch) ? std::max(0.0f, pitch) : 1.0f;
}

float AudioSource::pitch() const {
  auto lock = Lock();
  return pitch_;
}

void AudioSource::SetLoop(bool loop) {
  auto lock = Lock();
  loop_ = loop;
}

bool AudioSource::loop() const {
  auto lock = Lock();
  return loop_;
}

void AudioSource::Play() {
  // Only a sound device needs the samples; they are made here, on the game's thread and
  // outside the mixer's lock, so the audio thread never waits for a synthesis.
  if (system_ && system_->mixerAttached()) {
    if (const std::shared_ptr<const AudioClip> playing = clip()) playing->Prepare();
  }
  auto lock = Lock();
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  auto lock = Lock();
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  auto lock = Lock();
  paused_ = false;
}

void AudioSource::Stop() {
  auto lock = Lock();
  playing_ = paused_ = false;
  position_ = 0;
}

bool AudioSource::isPlaying() const {
  auto lock = Lock();
  return playing_ && !paused_;
}

bool AudioSource::isPaused() const {
  auto lock = Lock();
  return playing_ && paused_;
}

float AudioSource::time() const {
  auto lock = Lock();
  return clip_ ? static_cast<float>(position_ / clip_->sampleRate()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  auto lock = Lock();
  if (!clip_ || !std::isfinite(seconds)) return;
  const double n = static_cast<double>(clip_->sampleCount());
  position_ = std::clamp(static_cast<double>(seconds) * clip_->sampleRate(), 0.0, n > 0 ? n - 1 : 0.0);
}

void AudioSource::AdvanceSeconds(float seconds) {
  if (!clip_) return;
  AdvanceSamples(static_cast<double>(seconds) * clip_->sampleRate() * pitch_);
}

void AudioSource::AdvanceSamples(double samples) {
  if (!playing_ || paused_ || !clip_) return;
  const double n = static_cast<double>(clip_->sampleCount());
  position_ += samples;
  if (position_ < n) return;
  if (loop_ && n > 0) {
    position_ = std::fmod(position_, n);
  } else {
    playing_ = false;
    position_ = 0;
  }
}

void AudioSource::MixInto(float* out, int frames, int sampleRate, float gain) {
  // A clip whose samples are not made yet stays silent rather than make them on this thread.
  if (!playing_ || paused_ || !clip_ || pitch_ <= 0 || !clip_->ready()) return;
  const auto& s = clip_->samples();
  const size_t n = s.size();
  if (n == 0) {
    playing_ = false;
    return;
  }
  const double step = static_cast<double>(clip_->sampleRate()) / sampleRate * pitch_;
  const float g = gain * volume_;
  for (int i = 0; i < frames; ++i) {
    const auto i0 = static_cast<size_t>(position_);
    const float frac = static_cast<float>(position_ - static_cast<double>(i0));
    const float a = s[i0];
    const float b = i0 + 1 < n ? s[i0 + 1] : (loop_ ? s[0] : 0.0f);
    const float v = (a + (b - a) * frac) * g;
    out[2 * i] += v;
    out[2 * i + 1] += v;
    AdvanceSamples(step);
    if (!playing_) break;
  }
}
