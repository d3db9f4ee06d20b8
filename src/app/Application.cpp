#include "app/Application.h"

#include <algorithm>

#include "app/EngineSetup.h"
#include "app/PlatformInput.h"
#include "app/RenderTestScene.h"
#include "app/SceneCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/EnginePrefs.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/ui/RenderFrame.h"
#include "loading/components/SceneLoaderAsync.h"
#include "menu/components/MenuFunctions.h"

Application::Application(const AppOptions& options, AssetLocator assets, GameScenes::MapSource map)
    : clearColor(RenderTestScene::kSeaColor), options_(options) {
  if (!options_.dataDir.empty()) FilePrefs::UseDataFolder(options_.dataDir);
  if (options_.seed) Random::InitState(*options_.seed);
  engine_ = std::make_unique<Engine>();
  AddEngineSystems(*engine_);
  input_ = engine_->GetSystem<Input>();
  audio_ = engine_->GetSystem<AudioSystem>();
  eventSystem_ = engine_->GetSystem<EventSystem>();
  quit_ = &engine_->AddSystem<QuitRequest>();  // the game's way to end the run
  SceneCatalog::RegisterAll(engine_->sceneManager(), assets ? assets : [](const std::string&) { return std::string(); },
                            std::move(map));
}

Application::~Application() {
  // The audio thread calls into the engine's mixer: silence it before the engine goes.
  if (platform_) platform_->StopAudio();
}

void Application::Start(Platform& platform) {
  platform_ = &platform;
  engine_->screen() = platform.surface();
  if (audio_ && !options_.headless) {
    AudioSystem* audio = audio_;
    if (platform.StartAudio([audio](float* out, int frames, int rate) { audio->Mix(out, frames, rate); }))
      audio->SetMixerAttached(true);
  }
  SceneManager& scenes = engine_->sceneManager();
  const std::string start =
      startScene.empty() ? SceneCatalog::StartScene(scenes, !options_.level.empty()) : startScene;
  if (!options_.level.empty()) {
    if (start == "Game") {
      SceneLoaderAsync::SetParam("level", options_.level, true);
      if (options_.edit) SceneLoaderAsync::SetParam("editmode", "y", false);
    } else {
      Log::Warning("--level " + options_.level + ": this build has no game scene yet; opening " + start);
    }
  }
  scenes.LoadSceneNow(start);
  started_ = true;
}

bool Application::Frame(Platform& platform) {
  if (!started_) Start(platform);
  platform.PollEvents(events_);
  const bool quit = std::any_of(events_.begin(), events_.end(),
                                [](const PlatformEvent& e) { return e.type == PlatformEvent::Type::Quit; });
  if (input_) FeedInput(events_, *input_);
  engine_->screen() = platform.surface();  // follows resizes and moves between screens

  const double now = platform.Seconds();
  float dt = kFirstFrameSeconds;
  if (options_.fixedDt > 0) {
    dt = options_.fixedDt;
  } else if (lastSeconds_ >= 0) {
    dt = static_cast<float>(std::clamp(now - lastSeconds_, 0.0, static_cast<double>(kMaxFrameSeconds)));
  }
  lastSeconds_ = now;
  engine_->Step(dt);
  FollowTextFocus(platform);

  Draw(platform);
  ++frames_;
  const bool last = quit || quit_->requested || (options_.frames > 0 && frames_ >= options_.frames);
  if (last && !options_.screenshot.empty()) {
    if (platform.SaveScreenshot(options_.screenshot)) {
      Log::Info("Screenshot written to " + options_.screenshot);
    } else {
      screenshotFailed_ = true;
    }
  }
  platform.Present();
  return !last;
}

void Application::FollowTextFocus(Platform& platform) {
  const int typing = eventSystem_ && eventSystem_->focused() ? 1 : 0;
  if (typing == textInput_) return;
  textInput_ = typing;
  platform.SetTextInput(typing == 1);
}

void Application::Draw(Platform& platform) { RenderFrame(*engine_, platform.renderer(), clearColor); }

int Application::Run(Platform& platform) {
  Start(platform);
  while (Frame(platform)) {
  }
  // The end of the program is one of the moments both stores reach storage.
  SaveStores();
  return screenshotFailed_ ? 1 : 0;
}

void Application::SaveStores() {
  FilePrefs::Instance().Flush();
  EnginePrefs::Instance().Save();
}
