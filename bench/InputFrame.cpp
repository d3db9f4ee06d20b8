// A frame of the map: 600 marker colliders, one moving trigger (the helicopter), a finger
// held on the map and the mouse hovering. Reports heap allocations per frame, which a
// steady frame must keep at zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/GestureDetector.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace {
class Helicopter : public Component, public ITriggerHandler2D {
 public:
  int entered = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++entered; }
};

struct MapScene {
  Engine engine;
  std::unique_ptr<InputInjector> inject;
  GameObject* heli = nullptr;

  explicit MapScene(int markers) {
    Log::SetVerbose(false);
    engine.sceneManager().Register("Map", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Map");
    Scene& scene = *engine.sceneManager().activeScene();
    inject = std::make_unique<InputInjector>(engine);
    auto& cam = scene.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -300};
    cam.AddComponent<Camera>();
    cam.AddComponent<GestureDetector>();
    auto& holder = scene.CreateGameObject("markers");
    // A fixed scatter over the country's ±150 x ±160 km.
    for (int i = 0; i < markers; ++i) {
      auto& marker = scene.CreateGameObject("place", &holder.transform());
      marker.transform().localPosition = {std::fmod(i * 37.7f, 300.0f) - 150,
                                          std::fmod(i * 91.3f, 320.0f) - 160, 0};
      marker.transform().localScale = {2, 2, 2};
      auto& child = scene.CreateGameObject("marker", &marker.transform());
      child.AddComponent<CircleCollider2D>().radius = 1;
    }
    heli = &scene.CreateGameObject("heli");
    heli->AddComponent<CircleCollider2D>().isTrigger = true;
    heli->AddComponent<Helicopter>();
    inject->input().MouseMove({300, 300});
    inject->input().TouchBegin(5, {500, 800});
    engine.Step(1.0f / 60);
  }

  void Frame(int n) {
    const float a = static_cast<float>(n) * 0.01f;
    heli->transform().localPosition = {100 * std::cos(a), 100 * std::sin(a), 0};
    inject->input().TouchMove(5, {500 + 50 * std::cos(a), 800});
    inject->input().MouseMove({300 + 20 * std::sin(a), 300});
    engine.Step(1.0f / 60);
  }
};

void BM_MapFrame(benchmark::State& state) {
  MapScene map(static_cast<int>(state.range(0)));
  int n = 0;
  for (int i = 0; i < 200; ++i) map.Frame(n++);  // warm up: every buffer at its size
  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    map.Frame(n++);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_MapFrame)->Arg(600);

void BM_Contacts(benchmark::State& state) {
  MapScene map(static_cast<int>(state.range(0)));
  auto& physics = *map.engine.GetSystem<Physics2D>();
  int n = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(n++) * 0.01f;
    map.heli->transform().localPosition = {100 * std::cos(a), 100 * std::sin(a), 0};
    physics.UpdateContacts();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Contacts)->Arg(150)->Arg(600)->Arg(2400)->Complexity();

void BM_RayThroughScreenPoint(benchmark::State& state) {
  MapScene map(600);
  auto& physics = *map.engine.GetSystem<Physics2D>();
  const Camera* cam = Camera::main(map.engine);
  for (auto _ : state) {
    benchmark::DoNotOptimize(physics.GetRayIntersection(cam->ScreenPointToRay({540, 960})));
  }
}
BENCHMARK(BM_RayThroughScreenPoint);
}  // namespace
