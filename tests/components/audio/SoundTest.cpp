#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "components/audio/GameClips.h"
#include "components/audio/SfxController.h"
#include "components/audio/SfxPlay.h"
#include "components/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/ParticleSystem.h"
#include "support/TempDataFolder.h"

namespace {
constexpr float kFrame = 1.0f / 60;

struct SoundScene : ::testing::Test {
  TempDataFolder folder;
  Engine engine;
  Scene* scene = nullptr;

  void SetUp() override {
    FilePrefs::Instance().DeleteAll();
    Random::InitState(3);
    engine.AddSystem<AudioSystem>(engine);
    for (const char* name : {"Menu", "Game"}) engine.sceneManager().Register(name, [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Menu");
    scene = engine.sceneManager().activeScene();
  }
  void TearDown() override { FilePrefs::Instance().DeleteAll(); }

  // As the scene builder makes it: sources first, fields set, then woken.
  SoundManager& MakeManager(Scene& in) {
    GameObject& object = in.CreateGameObject("SoundManager");
    object.SetActive(false);
    auto& effects = object.AddComponent<AudioSource>();
    auto& music = object.AddComponent<AudioSource>(GameClips::Shared().music);
    music.SetLoop(true);
    auto& manager = object.AddComponent<SoundManager>();
    manager.effectsSource = &effects;
    manager.musicSource = &music;
    object.SetActive(true);
    return manager;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
};

TEST_F(SoundScene, FirstRunHasMusicOffAndEffectsOn) {
  SoundManager& manager = MakeManager(*scene);
  EXPECT_FALSE(manager.musicIsOn);
  EXPECT_TRUE(manager.sfxIsOn);
  EXPECT_FALSE(manager.musicSource->isPlaying());
  EXPECT_EQ(SoundManager::Instance(engine), &manager);
}

TEST_F(SoundScene, StoredSwitchesAreAppliedWhenEnabled) {
  FilePrefs::Instance().SetBool("MusicOn", true);
  FilePrefs::Instance().SetBool("SfxOn", false);
  SoundManager& manager = MakeManager(*scene);
  EXPECT_TRUE(manager.musicSource->isPlaying());
  EXPECT_FALSE(manager.sfxIsOn);

  // Read again at every enable: an effect playing when effects went off is stopped.
  manager.gameObject().SetActive(false);
  FilePrefs::Instance().SetBool("MusicOn", false);
  manager.effectsSource->SetClip(GameClips::Shared().positive);
  manager.gameObject().SetActive(true);
  EXPECT_FALSE(manager.musicIsOn);
  EXPECT_FALSE(manager.musicSource->isPlaying());
  EXPECT_FALSE(manager.effectsSource->isPlaying());
}

TEST_F(SoundScene, MusicStartsOnceAndThenResumesWhereItStopped) {
  SoundManager& manager = MakeManager(*scene);
  AudioSource& music = *manager.musicSource;
  manager.MusicSetActive(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(manager.musicWasPaused);
  Wait(1.5f);
  manager.MusicSetActive(false);
  EXPECT_TRUE(music.isPaused());
  const float stoppedAt = music.time();
  EXPECT_GT(stoppedAt, 1.0f);
  Wait(1.0f);
  manager.MusicSetActive(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.time(), stoppedAt);
}

TEST_F(SoundScene, EffectsOffAssignClipsButPlayNothingAndLeaveThePitch) {
  SoundManager& manager = MakeManager(*scene);
  AudioSource& effects = *manager.effectsSource;
  const GameClips& clips = GameClips::Shared();

  manager.SfxSetActive(false);
  manager.PlaySingle(clips.menuClick);
  EXPECT_EQ(effects.clip(), clips.menuClick);
  EXPECT_FALSE(effects.isPlaying());
  manager.RandomizeSfx(clips.wins);
  EXPECT_EQ(effects.clip(), clips.menuClick);
  EXPECT_FLOAT_EQ(effects.pitch(), 1.0f);

  manager.SfxSetActive(true);
  manager.RandomizeSfx(clips.wins);
  EXPECT_TRUE(effects.isPlaying());
  EXPECT_NE(std::find(clips.wins.begin(), clips.wins.end(), effects.clip()), clips.wins.end());
  EXPECT_GE(effects.pitch(), manager.lowPitchRange);
  EXPECT_LE(effects.pitch(), manager.highPitchRange);
  // The random pitch stays for later effects.
  const float pitch = effects.pitch();
  manager.PlaySingle(clips.positive);
  EXPECT_FLOAT_EQ(effects.pitch(), pitch);
  EXPECT_TRUE(effects.isPlaying());
}

TEST_F(SoundScene, SfxPlayGoesThroughTheLiveManager) {
  SoundManager& manager = MakeManager(*scene);
  auto& play = scene->CreateGameObject("GameLevel").AddComponent<SfxPlay>();
  const GameClips& clips = GameClips::Shared();
  play.sfxPositive = clips.positive;
  play.sfxNegative = clips.negative;
  play.PlaySfxPosOrNeg(false);
  EXPECT_EQ(manager.effectsSource->clip(), clips.negative);
  play.PlaySfxPosOrNeg(true);
  EXPECT_EQ(manager.effectsSource->clip(), clips.positive);
  EXPECT_TRUE(manager.effectsSource->isPlaying());
}

TEST_F(SoundScene, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesGo) {
  SoundManager& first = MakeManager(*scene);
  engine.sceneManager().LoadSceneNow("Game");
  Scene& game = *engine.sceneManager().activeScene();
  MakeManager(game);
  Step();
  EXPECT_EQ(SoundManager::Instance(engine), &first);
  const auto live = engine.FindObjectsOfType<SoundManager>();
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live.front(), &first);
  EXPECT_EQ(first.gameObject().scene().name(), engine.sceneManager().persistentScene().name());
}

// --- star bursts ---

struct StarScene : SoundScene {
  SfxController* stars = nullptr;
  void SetUp() override {
    SoundScene::SetUp();
    stars = &scene->CreateGameObject("StarBursts").AddComponent<SfxController>();
    Step();  // the pool is made at the first frame
  }
  int Systems() const { return static_cast<int>(stars->transform().children().size()); }
  int Playing() const {
    int n = 0;
    for (const auto& slot : stars->particleSystemsPool) n += slot && slot->isPlaying() ? 1 : 0;
    return n;
  }
};

TEST_F(StarScene, SixteenAtOnceThenDroppedThenReused) {
  for (int i = 0; i < 16; ++i) stars->ShootStars({static_cast<float>(i), 0, 0}, false);
  EXPECT_EQ(Systems(), 16);
  EXPECT_EQ(Playing(), 16);
  stars->ShootStars({99, 0, 0}, false);
  EXPECT_EQ(Systems(), 16);
  Wait(2.0f);
  EXPECT_EQ(Playing(), 0);
  stars->ShootStars({5, 5, 0}, false);
  EXPECT_EQ(Systems(), 16);
  EXPECT_EQ(Playing(), 1);
  ParticleSystem* first = stars->particleSystemsPool[0].get();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_FLOAT_EQ(first->transform().position().x, 5.0f);
}

TEST_F(StarScene, ABusyPoolRetriesOnceWhenAsked) {
  for (int i = 0; i < 16; ++i) stars->ShootStars({}, false);
  stars->ShootStars({99, 0, 0}, true);
  // The retry comes 1 to 4 seconds later, at the place asked for.
  float retriedAt = -1;
  for (float t = 0; t < 4.5f && retriedAt < 0; t += kFrame) {
    Step();
    for (const auto& slot : stars->particleSystemsPool) {
      if (slot && slot->isPlaying() && slot->transform().position().x == 99) retriedAt = t;
    }
  }
  EXPECT_GE(retriedAt, 0.95f);
  EXPECT_LE(retriedAt, 4.05f);
  EXPECT_EQ(Systems(), 16);
}

TEST_F(StarScene, DelayedBurstsFireOnGameTime) {
  stars->ShootStarsDelayed({}, 0, true);
  EXPECT_EQ(Playing(), 1);
  Wait(2.0f);
  stars->ShootStarsDelayed({3, 0, 0}, 0.5f, false);
  Wait(0.45f);
  EXPECT_EQ(Playing(), 0);
  Wait(0.1f);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundScene, NoBurstBeforeThePoolIsMade) {
  auto& stars = scene->CreateGameObject("StarBursts").AddComponent<SfxController>();
  stars.ShootStars({}, false);
  EXPECT_TRUE(stars.transform().children().empty());
}

// --- the synthesised clips ---

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Zero crossings per second of a stretch: a rough pitch.
float CrossingRate(const std::vector<float>& s, size_t from, size_t to, int rate) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(to - from);
}

TEST(GameClipsTest, EveryClipIsSoftAndEndsInSilence) {
  const GameClips& c = GameClips::Shared();
  std::vector<std::shared_ptr<const AudioClip>> all = {c.positive, c.negative, c.menuClick, c.back, c.music};
  all.insert(all.end(), c.wins.begin(), c.wins.end());
  EXPECT_EQ(c.wins.size(), 3u);
  for (const auto& clip : all) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name());
    EXPECT_GT(clip->sampleCount(), 0u);
    EXPECT_GT(Peak(*clip), 0.05f);
    EXPECT_LT(Peak(*clip), 0.5f);
    EXPECT_LT(std::fabs(clip->samples().front()), 0.02f);
    EXPECT_LT(std::fabs(clip->samples().back()), 0.02f);
  }
  for (const auto& clip : {c.positive, c.negative, c.menuClick, c.back}) EXPECT_LT(clip->length(), 0.8f);
  for (const auto& win : c.wins) EXPECT_LT(win->length(), 1.5f);
  EXPECT_NE(c.wins[0]->samples(), c.wins[1]->samples());
  EXPECT_NE(c.wins[1]->samples(), c.wins[2]->samples());
}

TEST(GameClipsTest, ChimeRisesBuzzIsLowAndMusicLoops) {
  const GameClips& c = GameClips::Shared();
  const auto& chime = c.positive->samples();
  const int rate = c.positive->sampleRate();
  const size_t split = static_cast<size_t>(0.1f * static_cast<float>(rate));
  EXPECT_GT(CrossingRate(chime, split + 200, chime.size(), rate), 1.2f * CrossingRate(chime, 0, split, rate));
  const auto& buzz = c.negative->samples();
  EXPECT_LT(CrossingRate(buzz, 0, buzz.size(), c.negative->sampleRate()), 400.0f);
  EXPECT_FLOAT_EQ(c.music->length(), 8.0f);
  EXPECT_EQ(&GameClips::Shared(), &c);
}
}  // namespace
