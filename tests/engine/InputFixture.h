#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

// An empty scene with the input systems and a main camera 100 units in front of the map
// plane, on a portrait screen.
struct InputScene : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  Camera* camera = nullptr;
  std::unique_ptr<InputInjector> inject;

  void SetUp() override {
    engine.sceneManager().Register("Empty", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Empty");
    scene = engine.sceneManager().activeScene();
    inject = std::make_unique<InputInjector>(engine);
    auto& camObject = scene->CreateGameObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.transform().localPosition = {0, 0, -100};
    camera = &camObject.AddComponent<Camera>();
  }

  Input& input() { return inject->input(); }
  Physics2D& physics() { return *engine.GetSystem<Physics2D>(); }
  EventSystem& events() { return *engine.GetSystem<EventSystem>(); }
  Vector2 ScreenOf(Vector3 world) const { return InputInjector::WorldToScreen(engine, world); }

  GameObject& Box(const std::string& name, Vector3 position, Vector2 size = {2, 2},
                  Transform* parent = nullptr) {
    auto& o = scene->CreateGameObject(name, parent);
    o.transform().localPosition = position;
    o.AddComponent<BoxCollider2D>().size = size;
    return o;
  }
};
