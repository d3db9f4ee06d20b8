#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/EngineSetup.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/loading/SceneRequest.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/Text.h"
#include "support/TempDataFolder.h"

// An engine set up as the binary sets it up (every system), a portrait phone screen, a
// fresh data folder and a fixed random seed; frames of a fixed step.
struct SceneFixture : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60;
  TempDataFolder data;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<InputInjector> inject;
  RecordingRenderer renderer;
  Renderer* drawTo = &renderer;  // a real renderer for screenshots
  Color clear = Color::FromRgb(0x3A78B5);

  void SetUp() override {
    Random::InitState(7);
    engine = std::make_unique<Engine>();
    engine->screen() = {540, 960, 1};
    AddEngineSystems(*engine);
    inject = std::make_unique<InputInjector>(*engine, kFrame);
  }

  // What the next game or menu scene built opens with.
  void Ask(const GameRequest& request) { SceneRequests::Of(*engine).Ask(request); }
  void Ask(const MenuRequest& request) { SceneRequests::Of(*engine).Ask(request); }

  Scene& active() const { return *engine->sceneManager().activeScene(); }
  std::string activeName() const {
    const Scene* s = engine->sceneManager().activeScene();
    return s ? s->name() : std::string();
  }
  // Frames with drawing, so the layout and the draw list are those of a real frame. Tests
  // that play long stretches may draw only the last frame of each call.
  bool drawEveryFrame = true;
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine->Step(kFrame);
      if (drawEveryFrame || i + 1 == frames) RenderFrame(*engine, *drawTo, clear);
    }
  }
  // Steps until `seconds` of game time have passed.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  GameObject* Find(const std::string& name) const { return engine->Find(name); }
  // The first object of that name below `root`, active or not.
  static GameObject* Below(GameObject& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
      if (child->gameObject().name == name) return &child->gameObject();
      if (GameObject* found = Below(child->gameObject(), name)) return found;
    }
    return nullptr;
  }
  // Taps the centre of a UI object as it was last laid out.
  void TapUI(GameObject& object) {
    auto* graphic = object.GetComponent<UI::Graphic>();
    ASSERT_NE(graphic, nullptr) << object.name << " has no graphic to tap";
    inject->Tap(graphic->screenBox().centre);
  }
};
