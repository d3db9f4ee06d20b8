#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/map/MarkerControl.h"
#include "components/map/MarkerEvent.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"

// Records the choices of the markers it watches, as the quiz would get them.
struct MarkerEventLog {
  struct Entry {
    MarkerControl* marker;
    MarkerChoice how;
  };
  std::vector<Entry> events;
  void Watch(MarkerControl& marker) {
    marker.chosen.AddListener([this](MarkerControl& m, MarkerChoice how) { events.push_back({&m, how}); });
  }
};

// An empty game scene with tweens, the input systems and a main camera 100 units in front
// of the map plane on a portrait screen.
struct MapScene : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60;
  Engine engine;
  Scene* scene = nullptr;
  Camera* camera = nullptr;
  std::unique_ptr<InputInjector> inject;

  void SetUp() override {
    engine.sceneManager().Register("Game", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Game");
    scene = engine.sceneManager().activeScene();
    inject = std::make_unique<InputInjector>(engine, kFrame);
    engine.AddSystem<TweenSystem>(engine);
    auto& camObject = scene->CreateGameObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.transform().localPosition = {0, 0, -100};
    camera = &camObject.AddComponent<Camera>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // Steps until `seconds` of game time have passed.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
};
