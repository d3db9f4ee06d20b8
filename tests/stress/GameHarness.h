#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RenderFrame.h"
#include "scenes/GameScenes.h"

// The game as the binary sets it up (every engine system, the three scenes), headless on a
// phone-sized screen with a recording renderer, stepped at a fixed frame time.
struct GameHarness {
  const float frameSeconds;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  RecordingRenderer renderer;
  std::unique_ptr<InputInjector> inject;

  explicit GameHarness(uint32_t seed, float frameSeconds = 1.0f / 60) : frameSeconds(frameSeconds) {
    Random::InitState(seed);
    engine->screen() = {540, 960, 1};
    AddEngineSystems(*engine);
    inject = std::make_unique<InputInjector>(*engine, frameSeconds);
    GameScenes::RegisterAll(engine->sceneManager(), MapAssetPath());
  }

  static std::string MapAssetPath() {
    const char* root = std::getenv("WL_TEST_ASSETS");
    return std::string(root ? root : "assets") + "/map/nederland.map";
  }

  // Frames with drawing, so that layouts and hit boxes are those of a real frame.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine->Step(frameSeconds);
      RenderFrame(*engine, renderer, Color::black());
    }
  }
  std::string SceneName() const {
    const Scene* scene = engine->sceneManager().activeScene();
    return scene ? scene->name() : std::string();
  }
  // Taps the centre of a UI object as it was last laid out; false without a graphic.
  bool TapUI(GameObject& object) {
    auto* graphic = object.GetComponent<UI::Graphic>();
    if (!graphic) return false;
    inject->Press(graphic->screenBox().centre);
    Step();
    inject->Release();
    Step();
    return true;
  }
};
