#include "components/audio/GameClips.h"

#include "engine/audio/Synth.h"

namespace {
// Semitones from the A of 440 Hz.
constexpr int kC4 = -9, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kB4 = 2, kC5 = 3, kD5 = 5, kE5 = 7, kF5 = 8,
              kG5 = 10, kA5 = 12, kC6 = 15, kE6 = 19, kG6 = 22;

float N(int semitones) { return Synth::Note(semitones); }

// A note with its octave on top, softly: a bell rather than a beep.
SynthNote Bell(float start, float duration, int semitones, float volume = 1) {
  return {start, duration, {N(semitones), N(semitones + 12)}, volume};
}

std::shared_ptr<const AudioClip> Fanfare(const char* name, std::initializer_list<int> steps,
                                         std::vector<int> chord) {
  std::vector<SynthNote> notes;
  float at = 0;
  for (int step : steps) {
    notes.push_back({at, 0.16f, {N(step)}, 0.9f});
    at += 0.11f;
  }
  std::vector<float> frequencies;
  for (int step : chord) frequencies.push_back(N(step));
  notes.push_back({at, 0.6f, frequencies, 1.0f});
  const Envelope envelope{0.008f, 0.12f, 0.55f, 0.25f};
  return Synth::Sequence(name, notes, envelope, Waveform::Triangle, 0.3f);
}

// Eight seconds of slow chords (C, Am, F, G) under a gentle line; every note has faded
// before the end, so the loop joins without a click.
std::shared_ptr<const AudioClip> MusicLoop() {
  std::vector<SynthNote> notes;
  const std::vector<std::vector<int>> chords = {
      {kC4, kE4, kG4}, {kA4 - 12, kC4, kE4}, {kF4 - 12, kA4 - 12, kC4}, {kG4 - 12, kB4 - 12, kD5 - 12}};
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<float> frequencies;
    for (int step : chords[bar]) frequencies.push_back(N(step));
    notes.push_back({2.0f * static_cast<float>(bar), 1.9f, frequencies, 0.8f});
  }
  const int line[] = {kE5, kG5, kC6, kG5, kE5, kA5, kC6, kA5, kF5, kA5, kC6, kA5, kD5, kG5, kB4 + 12, kG5};
  for (size_t i = 0; i < std::size(line); ++i) {
    notes.push_back({0.5f * static_cast<float>(i), 0.45f, {N(line[i])}, 0.35f});
  }
  const Envelope envelope{0.08f, 0.3f, 0.6f, 0.3f};
  return Synth::Sequence("music", notes, envelope, Waveform::Sine, 0.22f, 8.0f);
}
}  // namespace

GameClips GameClips::Make() {
  GameClips clips;
  clips.positive = Synth::Sequence("positive", {Bell(0, 0.14f, kC6, 0.8f), Bell(0.1f, 0.4f, kG6)},
                                   Envelope{0.004f, 0.12f, 0.35f, 0.2f}, Waveform::Sine, 0.3f);
  // Two close low notes beat against each other: a buzz without harshness.
  clips.negative = Synth::Chord("negative", {N(kA4 - 24), N(kA4 - 23)}, 0.38f,
                                Envelope{0.02f, 0.1f, 0.7f, 0.12f}, Waveform::Triangle, 0.3f);
  clips.menuClick = Synth::Tone("menuClick", N(kE6 + 5), 0.05f, Envelope{0.001f, 0.025f, 0.2f, 0.02f},
                                Waveform::Sine, 0.25f);
  clips.back = Synth::Sequence("back", {{0, 0.07f, {N(kE6)}, 1}, {0.06f, 0.11f, {N(kA5)}, 1}},
                               Envelope{0.002f, 0.04f, 0.5f, 0.04f}, Waveform::Triangle, 0.22f);
  clips.wins = {Fanfare("win1", {kC5, kE5, kG5}, {kC5, kE5, kG5, kC6}),
                Fanfare("win2", {kG4, kC5, kE5}, {kC5, kE5, kG5}),
                Fanfare("win3", {kF5 - 12, kA4, kC5, kF5}, {kF5 - 12, kA4, kC5, kF5})};
  clips.music = MusicLoop();
  return clips;
}

const GameClips& GameClips::Shared() {
  static const GameClips clips = Make();
  return clips;
}
