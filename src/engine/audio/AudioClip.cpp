#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {
bool CheckRate(const std::string& name, int& sampleRate) {
  if (sampleRate > 0) return true;
  Log::Error(Text::Format("Audio clip '{0}' has sample rate {1}; it stays silent. Give a rate above 0.", name,
                          sampleRate));
  sampleRate = 1;
  return false;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  if (!CheckRate(name_, sampleRate_)) samples_.clear();
  sampleCount_ = samples_.size();
}

AudioClip::AudioClip(std::string name, size_t sampleCount, int sampleRate, Recipe recipe)
    : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(sampleCount), recipe_(std::move(recipe)) {
  if (!CheckRate(name_, sampleRate_) || !recipe_) {
    sampleCount_ = 0;
    recipe_ = nullptr;
    return;
  }
  ready_.store(false, std::memory_order_release);
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, std::vector<float> samples,
                                                 int sampleRate) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Lazy(std::string name, size_t sampleCount, int sampleRate,
                                                 Recipe recipe) {
  return std::make_shared<const AudioClip>(std::move(name), sampleCount, sampleRate, std::move(recipe));
}

const std::vector<float>& AudioClip::samples() const {
  if (!ready()) {
    std::call_once(made_, [this] {
      samples_ = recipe_();
      samples_.resize(sampleCount_);  // the length promised up front holds
      recipe_ = nullptr;
      ready_.store(true, std::memory_order_release);
    });
  }
  return samples_;
}

float AudioClip::length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }
