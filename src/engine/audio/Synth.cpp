#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Callback.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

float Wave(Waveform wave, double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Waveform::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw:
      return static_cast<float>(2 * p - 1);
  }
  return 0;
}

size_t SampleCount(float seconds, int sampleRate) {
  if (!(seconds > 0) || sampleRate <= 0) return 0;
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

// Adds one enveloped note into `out` from sample `first`.
void AddNote(std::vector<float>& out, size_t first, float seconds, const std::vector<float>& frequencies,
             float endRatio, const Envelope& envelope, Waveform wave, float volume, int sampleRate) {
  if (frequencies.empty()) return;
  const size_t n = SampleCount(seconds, sampleRate);
  const float share = volume / static_cast<float>(frequencies.size());
  for (float f0 : frequencies) {
    double phase = 0;
    for (size_t i = 0; i < n && first + i < out.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
      out[first + i] += Wave(wave, phase) * envelope.At(t, seconds) * share;
      // The frequency glides geometrically, as the ear hears a steady slide.
      const double f = endRatio == 1 ? f0
                                     : f0 * std::pow(static_cast<double>(endRatio),
                                                     static_cast<double>(i) / static_cast<double>(n));
      phase += f / sampleRate;
    }
  }
}

// The clip is made when it is first played (or its samples read): a run without sound never
// pays for the synthesis.
std::shared_ptr<const AudioClip> Deferred(std::string name, size_t count, int sampleRate,
                                          Callback<void(std::vector<float>&)> fill) {
  return AudioClip::Lazy(std::move(name), count, sampleRate, [count, fill = std::move(fill)] {
    std::vector<float> out(count);
    fill(out);
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
  });
}
}  // namespace

float Envelope::At(float t, float length) const {
  if (t < 0 || t >= length) return 0;
  float level = sustain;
  if (attack > 0 && t < attack) {
    level = t / attack;
  } else if (decay > 0 && t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / decay;
  }
  const float left = length - t;
  if (release > 0 && left < release) level *= left / release;
  return level;
}

namespace Synth {
float Note(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds,
                                      const Envelope& envelope, Waveform wave, float volume, int sampleRate) {
  return Chord(std::move(name), {frequency}, seconds, envelope, wave, volume, sampleRate);
}

std::shared_ptr<const AudioClip> Sweep(std::string name, float fromFrequency, float toFrequency,
                                       float seconds, const Envelope& envelope, Waveform wave, float volume,
                                       int sampleRate) {
  const float ratio = fromFrequency > 0 && toFrequency > 0 ? toFrequency / fromFrequency : 1.0f;
  return Deferred(std::move(name), SampleCount(seconds, sampleRate), sampleRate,
                  [=](std::vector<float>& out) {
                    AddNote(out, 0, seconds, {fromFrequency}, ratio, envelope, wave, volume, sampleRate);
                  });
}

std::shared_ptr<const AudioClip> Chord(std::string name, const std::vector<float>& frequencies, float seconds,
                                       const Envelope& envelope, Waveform wave, float volume,
                                       int sampleRate) {
  return Deferred(std::move(name), SampleCount(seconds, sampleRate), sampleRate,
                  [=](std::vector<float>& out) {
                    AddNote(out, 0, seconds, frequencies, 1, envelope, wave, volume, sampleRate);
                  });
}

std::shared_ptr<const AudioClip> Noise(std::string name, float seconds, const Envelope& envelope,
                                       float volume, uint32_t seed, int sampleRate) {
  return Deferred(
      std::move(name), SampleCount(seconds, sampleRate), sampleRate, [=](std::vector<float>& out) {
        uint32_t state = seed ? seed : 1;
        for (size_t i = 0; i < out.size(); ++i) {
          // xorshift: its own stream, so that making clips leaves the game's random source alone.
          state ^= state << 13;
          state ^= state >> 17;
          state ^= state << 5;
          const float white = static_cast<float>(state) / 4294967295.0f * 2 - 1;
          out[i] =
              white * envelope.At(static_cast<float>(i) / static_cast<float>(sampleRate), seconds) * volume;
        }
      });
}

std::shared_ptr<const AudioClip> Sequence(std::string name, const std::vector<SynthNote>& notes,
                                          const Envelope& envelope, Waveform wave, float volume, float length,
                                          int sampleRate) {
  float end = length;
  if (!(end > 0)) {
    end = 0;
    for (const auto& note : notes) end = std::max(end, note.start + note.duration);
  }
  return Deferred(std::move(name), SampleCount(end, sampleRate), sampleRate, [=](std::vector<float>& out) {
    for (const auto& note : notes) {
      if (note.start < 0) continue;
      AddNote(out, SampleCount(note.start, sampleRate), note.duration, note.frequencies, 1, envelope, wave,
              volume * note.volume, sampleRate);
    }
  });
}
}  // namespace Synth
