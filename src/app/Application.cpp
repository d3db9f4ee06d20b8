#include "app/Application.h"

#include <algorithm>

#include "app/EngineSetup.h"
#include "app/PlatformInput.h"
#include "app/RenderTestScene.h"
#include "app/SceneCatalog.h"
#include "components/loading/SceneRequest.h"
#include "components/menu/MenuFunctions.h"
#include "components/menu/SaveFailureNotice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DayClock.h"
#include "engine/core/Engine.h"
#include "engine/core/HostExchange.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/RenderFrame.h"
#include "scenes/SaveNoticeOverlay.h"

Application::Application(const AppOptions& options, AssetLocator assets, GameScenes::MapSource map)
    : clearColor(RenderTestScene::kSeaColor), options_(options) {
  if (!options_.dataDir.empty()) FilePrefs::UseDataFolder(options_.dataDir);
  // A second game on the same folder (or one that cannot lock it) plays on, reading what
  // was saved; the notice tells the player, and only the folder's owner writes (the claim
  // logs why not).
  DataFolder::ClaimFolder();
  // A class that plays the same level gets another order each time; --seed repeats one.
  if (options_.seed) {
    Random::InitState(*options_.seed);
  } else {
    Log::Info("Random: seeded with " + std::to_string(Random::InitStateFromEntropy()) +
              " (--seed repeats this run)");
  }
  engine_ = std::make_unique<Engine>();
  AddEngineSystems(*engine_);
  input_ = engine_->GetSystem<Input>();
  audio_ = engine_->GetSystem<AudioSystem>();
  eventSystem_ = engine_->GetSystem<EventSystem>();
  focus_ = engine_->GetSystem<FocusSystem>();
  announcer_ = engine_->GetSystem<Announcer>();
  exchange_ = engine_->GetSystem<HostExchange>();
  exchange_->pageAddress = options_.linkAddress;
  quit_ = &engine_->AddSystem<QuitRequest>();  // the game's way to end the run
  engine_->AddSystem<DayClock>(options_.today);
  SceneCatalog::RegisterAll(
      engine_->sceneManager(), assets ? assets : [](const std::string&) { return std::string(); },
      std::move(map));
}

Application::~Application() {
  // The audio thread calls into the engine's mixer: silence it before the engine goes.
  if (platform_) platform_->StopAudio();
}

void Application::Start(Platform& platform) {
  platform_ = &platform;
  onDemand_ = !options_.headless && options_.frames <= 0;
  engine_->screen() = platform.surface();
  exchange_->abilities = platform.exchangeAbilities();
  if (audio_ && !options_.headless) {
    AudioSystem* audio = audio_;
    if (platform.StartAudio([audio](float* out, int frames, int rate) { audio->Mix(out, frames, rate); }))
      audio->SetMixerAttached(true);
  }
  SceneManager& scenes = engine_->sceneManager();
  const std::string start =
      startScene.empty() ? SceneCatalog::StartScene(scenes, options_.level.has_value()) : startScene;
  if (options_.level) {
    if (start == "Game") {
      SceneRequests::Of(*engine_).Ask(
          GameRequest{*options_.level, options_.edit ? PlayMode::Edit : PlayMode::Play});
    } else {
      Log::Warning("--level " + options_.level->ToString() + ": this build has no game scene yet; opening " +
                   start);
    }
  }
  SaveNoticeOverlay::Add(scenes.persistentScene(), saveNotice);
  scenes.LoadSceneNow(start);
  started_ = true;
}

double Application::SecondsToWake(double now) const {
  if (!onDemand_ || frames_ == 0 || settle_ > 0 || engine_->frameRequested()) return 0;
  return SecondsToTimedWake(now);
}

double Application::SecondsToTimedWake(double now) const {
  const float wake = wakeGameTime_;
  if (wake == std::numeric_limits<float>::infinity()) return kMaxSleepSeconds;
  // With a fixed step game time moves only by stepping: a wake ahead means stepping on.
  const float scale = engine_->time().timeScale;
  if (options_.fixedDt > 0) return 0;
  if (!(scale > 0)) return kMaxSleepSeconds;  // time stands still: only input can change anything
  const double due = lastSeconds_ + static_cast<double>(wake - stepGameTime_) / static_cast<double>(scale);
  return std::clamp(due - now, 0.0, kMaxSleepSeconds);
}

bool Application::PictureChanged(Platform& platform) {
  if (!fingerprint_) fingerprint_ = std::make_unique<FrameFingerprint>(platform.renderer());
  RenderFrame(*engine_, *fingerprint_, clearColor);
  const uint64_t picture = fingerprint_->value();
  const bool changed = !pictureShown_ || picture != shownPicture_;
  shownPicture_ = picture;
  pictureShown_ = true;
  return changed;
}

bool Application::Frame(Platform& platform) {
  if (!started_) Start(platform);
  if (onDemand_ && slept_) platform.WaitForEvents(SecondsToWake(platform.Seconds()));
  platform.PollEvents(events_);
  const bool quit = std::any_of(events_.begin(), events_.end(),
                                [](const PlatformEvent& e) { return e.type == PlatformEvent::Type::Quit; });
  const bool exposed = std::any_of(events_.begin(), events_.end(), [](const PlatformEvent& e) {
    return e.type == PlatformEvent::Type::Exposed || e.type == PlatformEvent::Type::Resized;
  });
  const double now = platform.Seconds();
  // Why this turn would step, the settle frames aside.
  const bool woken = frames_ == 0 || !events_.empty() || quit_->requested || engine_->frameRequested() ||
                     SecondsToTimedWake(now) <= 0;
  if (onDemand_ && !woken && settle_ == 0) {
    slept_ = true;
    return true;
  }
  if (input_) FeedInput(events_, *input_);
  TakeAccessibilityInput(platform);
  FeedExchange(events_, *exchange_);
  engine_->screen() = platform.surface();  // follows resizes and moves between screens

  float dt = kFirstFrameSeconds;
  if (options_.fixedDt > 0) {
    dt = options_.fixedDt;
  } else if (lastSeconds_ >= 0) {
    // After a sleep the time slept passes at once: nothing was moving meanwhile.
    const double limit = slept_ ? 86400.0 : static_cast<double>(kMaxFrameSeconds);
    dt = static_cast<float>(std::clamp(now - lastSeconds_, 0.0, limit));
  }
  lastSeconds_ = now;
  engine_->Step(dt);
  FollowTextFocus(platform);
  TellAccessibility(platform);
  PassAsks(platform);
  ++frames_;
  stepGameTime_ = engine_->time().time;
  wakeGameTime_ = engine_->nextWakeTime();
  const bool busy = engine_->frameRequested();
  settle_ = woken || busy ? kSettleFrames : std::max(0, settle_ - 1);

  const bool last = quit || quit_->requested || (options_.frames > 0 && frames_ >= options_.frames);
  const bool wantShot = last && !options_.screenshot.empty();
  // The fingerprint is taken every frame on demand, so it always names the picture shown.
  const bool changed = onDemand_ ? PictureChanged(platform) : true;
  const bool draw = !onDemand_ || changed || exposed || wantShot || framesDrawn_ == 0;
  if (draw) {
    Draw(platform);
    ++framesDrawn_;
  }
  if (wantShot) {
    if (platform.SaveScreenshot(options_.screenshot)) {
      Log::Info("Screenshot written to " + options_.screenshot);
    } else {
      screenshotFailed_ = true;
    }
  }
  if (draw) platform.Present();
  slept_ = onDemand_ && !busy && settle_ == 0;
  return !last;
}

bool Application::inputHeldBack() const { return input_ && input_->eventsHeldBack(); }

void Application::FollowTextFocus(Platform& platform) {
  Component* focused = eventSystem_ ? eventSystem_->focused() : nullptr;
  const int typing = focused ? 1 : 0;
  if (typing != textInput_) {
    textInput_ = typing;
    platform.SetTextInput(typing == 1);
  }
  if (auto* field = dynamic_cast<ITextInputTarget*>(focused)) platform.ShowTypedText(field->typedText());
}

void Application::TakeAccessibilityInput(Platform& platform) {
  engine_->accessibility().reducedMotionPlatform = platform.PrefersReducedMotion();
  if (!focus_) return;
  focus_->setMirrored(platform.MirrorsControls());
  for (const PlatformEvent& e : events_) {
    if (e.type == PlatformEvent::Type::ControlPressed) focus_->QueuePress(e.control);
    if (e.type == PlatformEvent::Type::ControlFocused) focus_->QueueFocus(e.control);
  }
}

void Application::TellAccessibility(Platform& platform) {
  if (focus_ && platform.MirrorsControls() && focus_->controlsVersion() != controlsTold_) {
    controlsTold_ = focus_->controlsVersion();
    platform.MirrorControls(focus_->controls());
  }
  if (announcer_) {
    const std::string said = announcer_->Take();
    if (!said.empty()) platform.Announce(said);
  }
}

void Application::PassAsks(Platform& platform) {
  HostExchange::Asks asks = exchange_->TakeAsks();
  if (asks.Empty()) return;
  if (asks.copy) platform.CopyText(*asks.copy);
  for (const auto& [name, text] : asks.offers) {
    if (!platform.OfferFile(name, text))
      Log::Warning("The file " + name + " could not be handed to the player");
  }
  if (asks.pick && !platform.PickFile(*asks.pick)) Log::Warning("No file can be chosen here");
  // The answers come as events: a frame must look at them.
  engine_->RequestFrame();
}

void Application::Draw(Platform& platform) { RenderFrame(*engine_, platform.renderer(), clearColor); }

int Application::Run(Platform& platform) {
  Start(platform);
  while (Frame(platform)) {
  }
  // The end of the program is one of the moments both stores reach storage.
  const bool saved = SaveStores();
  if (!saved) return kExitNotSaved;
  return screenshotFailed_ ? 1 : 0;
}

bool Application::SaveStores() {
  const bool prefsSaved = FilePrefs::Instance().Flush();
  const bool engineSaved = EnginePrefs::Instance().Save();
  return prefsSaved && engineSaved;
}

std::vector<std::string> Application::TakeUntoldNotices() {
  std::vector<std::string> lines;
  while (const std::optional<SaveStatus::Notice> notice = SaveStatus::TakeNotice())
    lines.push_back(SaveFailureNotice::MessageFor(*notice));
  return lines;
}

std::string Application::SaveProblem() {
  const std::optional<SaveStatus::Failure> failure = SaveStatus::First();
  return failure ? SaveFailureNotice::MessageFor(*failure) : std::string();
}
