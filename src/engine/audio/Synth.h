#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

enum class Waveform { Sine, Triangle, Square, Saw };

// Loudness over a sound's life: a rise, a fall to the sustain level, and a fade over the
// last `release` seconds that ends in silence (no click at the end).
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.8f;  // 0..1
  float release = 0.05f;
  float At(float t, float length) const;
};

// One note of a sequence: one frequency, or several sounding together (a chord).
struct SynthNote {
  float start = 0;  // seconds
  float duration = 0.2f;
  std::vector<float> frequencies;  // Hz; empty = a rest
  float volume = 1;
};

// Clips made from a few parameters. Their length is known at once; the samples are worked
// out when the clip first plays through a sound device (or is read). Everything is
// deterministic: the same arguments give the same samples.
namespace Synth {
inline constexpr int kSampleRate = 22050;

// The frequency `semitones` above (below, when negative) the A of 440 Hz.
float Note(int semitones);

std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds,
                                      const Envelope& envelope = {}, Waveform wave = Waveform::Sine,
                                      float volume = 0.5f, int sampleRate = kSampleRate);
// A tone gliding from one frequency to another.
std::shared_ptr<const AudioClip> Sweep(std::string name, float fromFrequency, float toFrequency,
                                       float seconds, const Envelope& envelope = {},
                                       Waveform wave = Waveform::Sine, float volume = 0.5f,
                                       int sampleRate = kSampleRate);
// Several tones at once, each at an equal share of the volume.
std::shared_ptr<const AudioClip> Chord(std::string name, const std::vector<float>& frequencies, float seconds,
                                       const Envelope& envelope = {}, Waveform wave = Waveform::Sine,
                                       float volume = 0.5f, int sampleRate = kSampleRate);
// White noise under an envelope (clicks, swishes).
std::shared_ptr<const AudioClip> Noise(std::string name, float seconds, const Envelope& envelope = {},
                                       float volume = 0.5f, uint32_t seed = 1, int sampleRate = kSampleRate);
// Notes laid out in time, each under its own envelope. `length` (seconds) fixes the clip's
// length, for loops; 0 ends it with the last note.
std::shared_ptr<const AudioClip> Sequence(std::string name, const std::vector<SynthNote>& notes,
                                          const Envelope& envelope = {}, Waveform wave = Waveform::Sine,
                                          float volume = 0.5f, float length = 0,
                                          int sampleRate = kSampleRate);
}  // namespace Synth
