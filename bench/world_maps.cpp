// The game scene's maps: building all world maps and marker holders from the asset (the
// markers are made for the world played, see MarkerHolder), and one
// steady frame of a point-at level (one map in play, its markers in play, a finger held on
// the map, the scene drawn into the recording renderer). Reports heap allocations per
// frame, which a steady frame must keep at zero. For instruction counts run it under
// valgrind --tool=callgrind with --benchmark_filter=BM_WorldMapFrame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "components/map/CameraHandler.h"
#include "components/map/MapControl.h"
#include "components/map/MarkerControl.h"
#include "components/map/MarkerTemplate.h"
#include "components/map/WorldMapsBuilder.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/GestureDetector.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/RenderFrame.h"
#include "rules/map/MapAsset.h"

namespace {
std::string AssetPath() {
  if (const char* root = std::getenv("WL_TEST_ASSETS")) return std::string(root) + "/map/nederland.map";
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/map/nederland.map").string();
}

const MapAsset& Asset() {
  static const MapAsset asset = MapAsset::Load(AssetPath());
  return asset;
}

struct GameMaps {
  Engine engine;
  std::unique_ptr<InputInjector> inject;
  CameraHandler* handler = nullptr;
  WorldMaps made;

  GameMaps() {
    Log::SetVerbose(false);
    engine.sceneManager().Register("Game", [](Scene&) {});
    engine.sceneManager().LoadSceneNow("Game");
    Scene& scene = *engine.sceneManager().activeScene();
    inject = std::make_unique<InputInjector>(engine);
    engine.AddSystem<TweenSystem>(engine);
    auto& cam = scene.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -100};
    cam.AddComponent<Camera>();
    cam.AddComponent<GestureDetector>();
    handler = &cam.AddComponent<CameraHandler>();
    auto& maps = scene.CreateGameObject("Maps");
    auto& holders = scene.CreateGameObject("Markers");
    made = BuildWorldMaps(scene, Asset(), &maps.transform(), &holders.transform(), MakeMarkerTemplate(),
                          handler);
  }

  // As the level play controller leaves it: one map in play, its markers in play.
  void Play(const std::string& mapName) {
    for (size_t i = 0; i < made.maps.size(); ++i) {
      const bool mine = made.maps[i]->name == mapName;
      made.holders[i]->SetActive(mine);
      if (!mine) continue;
      auto* control = made.maps[i]->GetComponent<MapControl>();
      MakeMarkersOf(made, control->mapName);
      control->SetAtPlay(true);
      control->MoveCameraToAndWait();
      for (MarkerControl* m : made.holders[i]->GetComponentsInChildren<MarkerControl>()) m->SetInplay(true);
    }
  }
};

void BM_BuildWorldMaps(benchmark::State& state) {
  if (Asset().IsEmpty()) {
    state.SkipWithError("the asset did not load");
    return;
  }
  for (auto _ : state) {
    GameMaps maps;
    benchmark::DoNotOptimize(maps.made.maps.data());
  }
}
BENCHMARK(BM_BuildWorldMaps)->Unit(benchmark::kMillisecond);

void BM_WorldMapFrame(benchmark::State& state) {
  if (Asset().IsEmpty()) {
    state.SkipWithError("the asset did not load");
    return;
  }
  GameMaps maps;
  maps.Play("gelderland_map");
  RecordingRenderer renderer;
  for (int i = 0; i < 150; ++i) maps.engine.Step(1.0f / 60);  // the camera has arrived
  maps.inject->Press({540, 700});                             // a finger resting on the map
  for (int i = 0; i < 10; ++i) {
    maps.engine.Step(1.0f / 60);
    RenderFrame(maps.engine, renderer);
  }
  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    maps.engine.Step(1.0f / 60);
    RenderFrame(maps.engine, renderer);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
  state.counters["triangle calls"] = renderer.Count(RecordingRenderer::CallType::Triangles);
  state.counters["sprites"] = renderer.Count(RecordingRenderer::CallType::Sprite);
}
BENCHMARK(BM_WorldMapFrame);
}  // namespace
