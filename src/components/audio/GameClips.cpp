#include "components/audio/GameClips.h"

#include "engine/audio/Synth.h"

namespace {
// Semitones from the A of 440 Hz.
constexpr int C4 = -9, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10,
              A5 = 12, C6 = 15, E6 = 19, G6 = 22;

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
      {C4, E4, G4}, {A4 - 12, C4, E4}, {F4 - 12, A4 - 12, C4}, {G4 - 12, B4 - 12, D5 - 12}};
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<float> frequencies;
    for (int step : chords[bar]) frequencies.push_back(N(step));
    notes.push_back({2.0f * static_cast<float>(bar), 1.9f, frequencies, 0.8f});
  }
  const int line[] = {E5, G5, C6, G5, E5, A5, C6, A5, F5, A5, C6, A5, D5, G5, B4 + 12, G5};
  for (size_t i = 0; i < std::size(line); ++i) {
    notes.push_back({0.5f * static_cast<float>(i), 0.45f, {N(line[i])}, 0.35f});
  }
  const Envelope envelope{0.08f, 0.3f, 0.6f, 0.3f};
  return Synth::Sequence("music", notes, envelope, Waveform::Sine, 0.22f, 8.0f);
}
}  // namespace

GameClips GameClips::Make() {
  GameClips clips;
  clips.positive = Synth::Sequence("positive", {Bell(0, 0.14f, C6, 0.8f), Bell(0.1f, 0.4f, G6)},
                                   Envelope{0.004f, 0.12f, 0.35f, 0.2f}, Waveform::Sine, 0.3f);
  // Two close low notes beat against each other: a buzz without harshness.
  clips.negative = Synth::Chord("negative", {N(A4 - 24), N(A4 - 23)}, 0.38f,
                                Envelope{0.02f, 0.1f, 0.7f, 0.12f}, Waveform::Triangle, 0.3f);
  clips.menuClick = Synth::Tone("menuClick", N(E6 + 5), 0.05f, Envelope{0.001f, 0.025f, 0.2f, 0.02f},
                                Waveform::Sine, 0.25f);
  clips.back = Synth::Sequence("back", {{0, 0.07f, {N(E6)}, 1}, {0.06f, 0.11f, {N(A5)}, 1}},
                               Envelope{0.002f, 0.04f, 0.5f, 0.04f}, Waveform::Triangle, 0.22f);
  clips.wins = {Fanfare("win1", {C5, E5, G5}, {C5, E5, G5, C6}), Fanfare("win2", {G4, C5, E5}, {C5, E5, G5}),
                Fanfare("win3", {F5 - 12, A4, C5, F5}, {F5 - 12, A4, C5, F5})};
  clips.music = MusicLoop();
  return clips;
}

const GameClips& GameClips::Shared() {
  static const GameClips clips = Make();
  return clips;
}
