#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

namespace {
// Ten samples 0, 0.1, ... 0.9 at 10 per second: one second long, easy to follow in a mix.
std::shared_ptr<const AudioClip> Ramp() {
  std::vector<float> s;
  for (int i = 0; i < 10; ++i) s.push_back(0.1f * static_cast<float>(i));
  return AudioClip::Make("ramp", s, 10);
}

struct AudioTest : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  AudioSystem* audio = nullptr;
  void SetUp() override {
    audio = &engine.AddSystem<AudioSystem>(engine);
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
  }
  AudioSource& Source(std::shared_ptr<const AudioClip> clip = Ramp()) {
    return scene->CreateGameObject("source").AddComponent<AudioSource>(std::move(clip));
  }
  void Run(int frames, float dt = 0.125f) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
  std::vector<float> Left(int frames, int rate) {
    std::vector<float> stereo(2 * static_cast<size_t>(frames), 7.0f);
    audio->Mix(stereo.data(), frames, rate);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
      left.push_back(stereo[2 * i]);
    }
    return left;
  }
};

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "sample " << i;
}
}  // namespace

TEST_F(AudioTest, PlayPauseResumeStopOnGameTime) {
  AudioSource& s = Source();
  EXPECT_FALSE(s.isPlaying());
  s.UnPause();
  EXPECT_FALSE(s.isPlaying()) << "resuming a source that never played does nothing";
  s.Play();
  Run(2);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  s.Pause();
  Run(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  s.UnPause();
  Run(1);
  EXPECT_FLOAT_EQ(s.time(), 0.375f) << "resumed where it was";
  s.Play();
  EXPECT_FLOAT_EQ(s.time(), 0) << "Play starts from the beginning";
  Run(1);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
  s.Pause();
  s.UnPause();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipEndStopsUnlessLooping) {
  AudioSource& once = Source();
  AudioSource& looping = Source();
  looping.SetLoop(true);
  AudioSource& fast = Source();
  fast.SetPitch(2);
  for (AudioSource* s : {&once, &looping, &fast}) s->Play();
  Run(4);
  EXPECT_FALSE(fast.isPlaying()) << "twice the speed: done after half a second";
  EXPECT_TRUE(once.isPlaying());
  Run(3);
  EXPECT_TRUE(once.isPlaying());
  Run(1);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_FLOAT_EQ(once.time(), 0);
  Run(2);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_FLOAT_EQ(looping.time(), 0.25f) << "wrapped round";
}

TEST_F(AudioTest, MixerResamplesByPitchAndRate) {
  AudioSource& s = Source();
  const struct {
    float pitch;
    int rate;
    std::vector<float> expected;
  } cases[] = {
      {1, 10, {0, 0.1f, 0.2f, 0.3f, 0.4f}},         {2, 10, {0, 0.2f, 0.4f, 0.6f, 0.8f}},
      {0.5f, 10, {0, 0.05f, 0.1f, 0.15f, 0.2f}},    {1, 20, {0, 0.05f, 0.1f, 0.15f, 0.2f}},
      {1.5f, 20, {0, 0.075f, 0.15f, 0.225f, 0.3f}},
  };
  for (const auto& c : cases) {
    s.SetPitch(c.pitch);
    s.Play();
    ExpectSamples(Left(5, c.rate), c.expected);
  }
  s.SetPitch(1);
  s.SetVolume(0.5f);
  s.Play();
  ExpectSamples(Left(3, 10), {0, 0.05f, 0.1f});
  EXPECT_FLOAT_EQ(s.time(), 0.3f) << "mixing moves the source on";
}

TEST_F(AudioTest, MixerSumsSourcesAndEndsClipsMidBuffer) {
  AudioSource& once = Source();
  AudioSource& looping = Source(AudioClip::Make("dc", {0.25f, 0.25f}, 10));
  looping.SetLoop(true);
  once.Play();
  looping.Play();
  once.SetTime(0.7f);
  ExpectSamples(Left(5, 10), {0.95f, 1.0f, 1.0f, 0.25f, 0.25f});  // clipped at 1; 0.9 + 0.25 then silence
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looping.isPlaying());
  AudioSource& loud = Source(AudioClip::Make("neg", {-0.9f, -0.9f, -0.9f}, 10));
  loud.SetLoop(true);
  loud.Play();
  ExpectSamples(Left(2, 10), {-0.65f, -0.65f});
}

TEST_F(AudioTest, PausedListenerSilencesTheMixAndHoldsPositions) {
  AudioSource& s = Source();
  s.SetTime(0);
  s.Play();
  audio->SetPaused(true);
  ExpectSamples(Left(4, 10), {0, 0, 0, 0});
  Run(3);
  EXPECT_FLOAT_EQ(s.time(), 0);
  EXPECT_TRUE(s.isPlaying()) << "a listener pause is not a source pause";
  audio->SetPaused(false);
  audio->SetVolume(0.5f);
  ExpectSamples(Left(3, 10), {0, 0.05f, 0.1f});
}

TEST_F(AudioTest, AttachedMixerAloneMovesPlaybackOn) {
  AudioSource& s = Source();
  s.Play();
  audio->SetMixerAttached(true);
  Run(4);
  EXPECT_FLOAT_EQ(s.time(), 0);
  Left(2, 10);
  EXPECT_FLOAT_EQ(s.time(), 0.2f);
}

TEST_F(AudioTest, SourcesLeaveTheMixerWhenDisabledOrDestroyed) {
  AudioSource& a = Source();
  AudioSource& b = Source();
  EXPECT_EQ(audio->sourceCount(), 2);
  a.Play();
  b.Play();
  a.gameObject().SetActive(false);
  EXPECT_FALSE(a.isPlaying());
  scene->Destroy(b.gameObject());
  Run(1);
  EXPECT_EQ(audio->sourceCount(), 1);
  ExpectSamples(Left(2, 10), {0, 0});

  AudioSource& c = Source();
  c.SetClip(Ramp());
  c.Play();
  c.SetClip(Ramp());
  EXPECT_FALSE(c.isPlaying()) << "another clip stops the one playing";
  c.Play();
  c.SetClip(nullptr);
  c.Play();
  EXPECT_FALSE(c.isPlaying());
}

TEST_F(AudioTest, MixingOnAnotherThreadWhileTheGameChangesSources) {
  std::atomic<bool> done{false};
  std::atomic<bool> bad{false};
  std::thread mixer([&] {
    std::vector<float> buffer(512);
    while (!done) {
      audio->Mix(buffer.data(), 256, 44100);
      for (float v : buffer) bad = bad || !std::isfinite(v) || v < -1 || v > 1;
    }
  });
  audio->SetMixerAttached(true);
  const auto clip = Synth::Tone("beep", 440, 0.05f);
  for (int i = 0; i < 200; ++i) {
    AudioSource& s = Source(clip);
    s.SetPitch(0.5f + static_cast<float>(i % 4) * 0.5f);
    s.Play();
    if (i % 3 == 0) scene->Destroy(s.gameObject());
    if (i % 5 == 0) s.Stop();
    engine.Step(0.01f);
  }
  done = true;
  mixer.join();
  EXPECT_FALSE(bad);
}

TEST_F(AudioTest, SourceWithoutAnAudioSystemKeepsItsState) {
  Engine bare;
  bare.sceneManager().Register("Empty", [](Scene&) {});
  bare.sceneManager().LoadSceneNow("Empty");
  auto& s = bare.sceneManager().activeScene()->CreateGameObject("music").AddComponent<AudioSource>(Ramp());
  s.Play();
  bare.Step(0.5f);
  EXPECT_TRUE(s.isPlaying());
  s.Pause();
  EXPECT_TRUE(s.isPaused());
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, SynthMakesTheAskedSoundsAndEndsInSilence) {
  const auto tone = Synth::Tone("positive", 880, 0.25f, {}, Waveform::Sine, 0.5f, 8000);
  ASSERT_EQ(tone->sampleCount(), 2000u);
  EXPECT_FLOAT_EQ(tone->length(), 0.25f);
  EXPECT_EQ(tone->name(), "positive");
  int crossings = 0;
  float peak = 0;
  for (size_t i = 1; i < tone->sampleCount(); ++i) {
    crossings += (tone->samples()[i - 1] < 0) != (tone->samples()[i] < 0) ? 1 : 0;
    peak = std::max(peak, std::abs(tone->samples()[i]));
  }
  EXPECT_NEAR(crossings, 2 * 880 * 0.25, 4) << "the asked frequency";
  EXPECT_LE(peak, 0.5f);
  EXPECT_GT(peak, 0.47f);
  EXPECT_LT(std::abs(tone->samples().back()), 2e-3f) << "released to silence";

  const auto chord = Synth::Chord("win", {Synth::Note(3), Synth::Note(7), Synth::Note(10)}, 0.5f);
  for (float v : chord->samples()) ASSERT_LE(std::abs(v), 0.5f);
  EXPECT_FLOAT_EQ(Synth::Note(12), 880);

  const auto a = Synth::Noise("click", 0.1f, {}, 0.5f, 7);
  EXPECT_EQ(a->samples(), Synth::Noise("click", 0.1f, {}, 0.5f, 7)->samples()) << "deterministic";
  EXPECT_NE(a->samples(), Synth::Noise("click", 0.1f, {}, 0.5f, 8)->samples());

  const auto loop =
      Synth::Sequence("music", {{0, 0.5f, {Synth::Note(0)}}, {0.5f, 0.5f, {}}, {1.0f, 0.25f, {220, 330}}}, {},
                      Waveform::Triangle, 0.4f, 2.0f, 1000);
  EXPECT_EQ(loop->sampleCount(), 2000u) << "a loop keeps its given length";
  EXPECT_EQ(loop->samples()[700], 0) << "a rest is silent";
  EXPECT_NE(loop->samples()[1100], 0);
  EXPECT_EQ(
      Synth::Sequence("tail", {{0.1f, 0.2f, {440}}}, {}, Waveform::Square, 0.4f, 0, 1000)->sampleCount(),
      300u);
  const auto sweep = Synth::Sweep("back", 600, 300, 0.2f);
  EXPECT_EQ(sweep->sampleCount(), static_cast<size_t>(0.2f * Synth::kSampleRate + 0.5f));
}

TEST_F(AudioTest, ClipWithoutASampleRateStaysSilent) {
  LogCapture log;
  const auto clip = AudioClip::Make("broken", {0.5f, 0.5f}, 0);
  EXPECT_EQ(clip->sampleCount(), 0u);
  EXPECT_EQ(log.Lines().size(), 1u);
  AudioSource& s = Source(clip);
  s.Play();
  ExpectSamples(Left(2, 10), {0, 0});
  EXPECT_FALSE(s.isPlaying());
}

// Synthesised clips cost nothing until a sound device needs them: a headless run plays them
// on game time by their length alone; with a device, Play makes the samples before the mixer
// reads them, once however many sources share the clip.
TEST_F(AudioTest, ClipsFromARecipeAreMadeOnlyWhenADeviceWillPlayThem) {
  int made = 0;
  auto recipe = [&made] {
    ++made;
    return std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  };
  const auto clip = AudioClip::Lazy("tone", 8, 8, recipe);
  EXPECT_FALSE(clip->ready());
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  AudioSource& headless = Source(clip);
  headless.Play();
  Run(4);
  EXPECT_TRUE(headless.isPlaying());
  Run(5);
  EXPECT_FALSE(headless.isPlaying()) << "ends after its length on game time";
  EXPECT_EQ(made, 0) << "no device: no synthesis";

  audio->SetMixerAttached(true);
  AudioSource& second = Source(clip);
  headless.Play();
  second.Play();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(clip->ready());
  ExpectSamples(Left(2, 8), {1.0f, 1.0f});

  // A recipe that makes the wrong number of samples is held to the promised length.
  const auto shorter = AudioClip::Lazy("short", 4, 8, [] { return std::vector<float>{0.25f}; });
  EXPECT_EQ(shorter->samples(), (std::vector<float>{0.25f, 0, 0, 0}));
  EXPECT_EQ(Synth::Tone("beep", 440, 0.5f, {}, Waveform::Sine, 0.5f, 1000)->ready(), false);
}

// A source already playing when the device arrives gets its samples after the next frame,
// and is silent (not synthesised on the audio thread) until then.
TEST_F(AudioTest, APlayingClipIsMadeOnTheGameThreadOnceTheDeviceComes) {
  const auto clip = AudioClip::Lazy("late", 8, 8, [] { return std::vector<float>(8, 0.5f); });
  AudioSource& s = Source(clip);
  s.Play();
  audio->SetMixerAttached(true);
  ExpectSamples(Left(2, 8), {0, 0});
  EXPECT_FALSE(clip->ready());
  Run(1);
  EXPECT_TRUE(clip->ready());
  ExpectSamples(Left(1, 8), {0.5f});
}
