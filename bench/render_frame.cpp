// One frame of a full map scene: 600 markers (a sprite, a collider and an animator each),
// the land mesh, 100 UI texts and 16 star bursts, stepped with the input, physics, tween and
// UI systems and drawn into the recording renderer. Reports
// heap allocations per frame, which a steady frame must keep at zero. For instruction
// counts run it under callgrind with --toggle-collect='*StepAndRender*'.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorGraphs.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystems.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RenderFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {
struct MapScene {
  Engine engine;
  RecordingRenderer renderer;
  std::vector<ParticleSystem*> bursts;

  MapScene() {
    Log::SetVerbose(false);
    engine.screen() = {1080, 1920, 2};
    engine.sceneManager().Register("Map", [](Scene&) {});
    AddInputSystems(engine);
    engine.AddSystem<TweenSystem>(engine);
    engine.AddSystem<UISystem>(engine);
    engine.sceneManager().LoadSceneNow("Map");
    Scene& scene = *engine.sceneManager().activeScene();
    auto& cam = scene.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -300};
    cam.AddComponent<Camera>();

    auto land = std::make_shared<Mesh2D>();
    for (int i = 0; i < 200; ++i) {  // a ragged strip of land
      const float x = static_cast<float>(i) * 1.5f - 150;
      land->AddConvexPolygon(
          {{x, -160}, {x + 1.5f, -160}, {x + 1.5f, 160 - std::fmod(i * 7.3f, 20.0f)}, {x, 150}},
          Color::FromRgb(0xC8D9A0));
    }
    scene.CreateGameObject("land").AddComponent<MeshRenderer2D>().mesh = land;

    const SpriteAtlas* types = Atlases::Load("typeAtlas");
    const char* kinds[] = {"marker", "wave", "regio"};
    auto& holder = scene.CreateGameObject("markers");
    for (int i = 0; i < 600; ++i) {
      auto& marker = scene.CreateGameObject("place", &holder.transform());
      marker.transform().localPosition = {std::fmod(i * 37.7f, 300.0f) - 150,
                                          std::fmod(i * 91.3f, 320.0f) - 160, 0};
      marker.transform().localScale = {2, 2, 2};
      auto& child = scene.CreateGameObject("marker", &marker.transform());
      auto& sprite = child.AddComponent<SpriteRenderer>();
      sprite.sprite = types->GetSprite(kinds[i % 3]);
      sprite.sortingOrder = 1;
      child.AddComponent<CircleCollider2D>().radius = 1;
      auto& animator = child.AddComponent<Animator>(AnimatorGraphs::TouchButton());
      animator.SetBool("Idle", i % 2 == 0);
      animator.SetBool("Disabled", i % 2 != 0);
    }

    const Sprite* star = Atlases::Load("uiAtlas")->GetSprite("particle_star");
    for (int i = 0; i < 16; ++i) {
      auto& o = scene.CreateGameObject("burst");
      o.transform().localPosition = {static_cast<float>(i) * 15 - 120, static_cast<float>(i % 4) * 30 - 45,
                                     0};
      auto& ps = o.AddComponent<ParticleSystem>();
      ps.sprite = star;
      ps.sortingOrder = 2;
      ps.randomSeed = static_cast<uint32_t>(i + 1);
      bursts.push_back(&ps);
    }

    auto& canvas = scene.CreateUIObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    for (int i = 0; i < 100; ++i) {
      auto& line = scene.CreateUIObject("line", &canvas.transform());
      auto* rt = line.rectTransform();
      rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
      rt->anchoredPosition = {0, -40 - 18.0f * static_cast<float>(i)};
      rt->sizeDelta = {900, 32};
      auto& text = line.AddComponent<UI::Text>();
      text.fontSize = 28;
      text.text = i % 5 == 0 ? "<color=yellow><b>8/10 in 1:15 </b></color>" : "Waar is de plaats Drachten?";
    }
    for (int i = 0; i < 120; ++i) StepAndRender(i);  // warm up every buffer
  }

  // The measured frame: kept out of line so callgrind can count it alone.
  __attribute__((noinline)) void StepAndRender(int n) {
    // Each burst lasts about a second; a new one starts as soon as the last one faded.
    ParticleSystem* ps = bursts[static_cast<size_t>(n) % bursts.size()];
    if (!ps->isPlaying()) ps->Play();
    engine.Step(1.0f / 60);
    RenderFrame(engine, renderer);
  }
};

void BM_RenderFrame(benchmark::State& state) {
  MapScene scene;
  int n = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) scene.StepAndRender(n++);
  const long long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(n);
  state.counters["calls_per_frame"] = static_cast<double>(scene.renderer.calls().size());
  if (allocations > 0)
    state.SkipWithError(("steady frames allocated " + std::to_string(allocations) + " times").c_str());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
