#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/SceneFixture.h"

// A headless, empty scene with one canvas, for menu components on their own.
struct MenuComponentFixture : SceneFixture {
  GameObject* canvas = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    engine->sceneManager().Register("Empty", [](Scene&) {});
    engine->sceneManager().LoadSceneNow("Empty");
    canvas = &active().CreateUIObject("Canvas");
    canvas->AddComponent<UI::Canvas>();
  }
  // A UI object with a picture, so that it can be tapped.
  GameObject& Box(const std::string& name, Vector2 at = {}, Vector2 size = {200, 100},
                  GameObject* parent = nullptr) {
    GameObject& o = active().CreateUIObject(name, &(parent ? *parent : *canvas).transform());
    o.rectTransform()->anchoredPosition = at;
    o.rectTransform()->sizeDelta = size;
    o.AddComponent<UI::Image>();
    return o;
  }
};
