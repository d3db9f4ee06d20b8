#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

AudioSystem::~AudioSystem() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (AudioSource* s : sources_) s->system_ = nullptr;
  sources_.clear();
}

void AudioSystem::Register(AudioSource& source) {
  std::lock_guard<std::mutex> lock(mutex_);
  source.system_ = this;
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::lock_guard<std::mutex> lock(mutex_);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
  source.system_ = nullptr;
}

void AudioSystem::SetPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = paused;
}

bool AudioSystem::paused() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paused_;
}

void AudioSystem::SetVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::volume() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return volume_;
}

void AudioSystem::SetMixerAttached(bool attached) {
  std::lock_guard<std::mutex> lock(mutex_);
  mixerAttached_ = attached;
}

bool AudioSystem::mixerAttached() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return mixerAttached_;
}

int AudioSystem::sourceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(sources_.size());
}

void AudioSystem::Mix(float* out, int frames, int sampleRate) {
  if (!out || frames <= 0) return;
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  if (sampleRate <= 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (paused_) return;
  for (AudioSource* s : sources_) s->MixInto(out, frames, sampleRate, volume_);
  for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::AfterLateUpdate() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (mixerAttached_) {
    // A source that began before the device came (or whose clip changed under it) gets its
    // samples here, outside the lock, and the mixer picks it up on its next call.
    pending_.clear();
    for (AudioSource* s : sources_) {
      if (s->playing_ && s->clip_ && !s->clip_->ready()) pending_.push_back(s->clip_);
    }
    lock.unlock();
    for (const auto& clip : pending_) clip->Prepare();
    pending_.clear();
    return;
  }
  if (paused_) return;
  const float dt = engine_.time().deltaTime;
  for (AudioSource* s : sources_) s->AdvanceSeconds(dt);
}
