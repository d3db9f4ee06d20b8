// One frame of the real game scene in play: world 2, level 1 (the whole country, its
// places in play), header and question panel up, 16 star bursts flying and a tween moving
// the camera; a fixed step and seed. Stepped with every engine system and drawn into the
// recording renderer (BM_GameFrame) or, with the desktop backend, by SDL into an
// offscreen surface of 1080 x 1920 (BM_GameFrameSdl). Reports heap allocations per steady
// frame, which must stay at zero. Goals: at most 1.5 million instructions per frame
// (valgrind --tool=callgrind --toggle-collect='*StepAndRender*' bench_game_frame
// --benchmark_filter=BM_GameFrame$, then divide by the 420 calls), under 2 ms median with
// SDL drawing. BM_FlyFrame is a fly level in flight (--benchmark_filter=BM_FlyFrame, the same
// division), held to the same goals.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "audio/components/SfxController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/ui/RenderFrame.h"
#include "level/components/GameLevel.h"
#include "loading/components/SceneLoaderAsync.h"
#include "map/components/CameraHandler.h"
#include "map/components/HeliControl.h"
#include "map/components/MarkerControl.h"
#include "quiz/components/QuestionManager.h"
#include "scenes/GameScene.h"
#include "scenes/GameScenes.h"

#if WL_DESKTOP_BACKEND
#include "engine/platform/sdl/SdlPlatform.h"
#endif

#include "AllocationCounter.h"

namespace {

std::string AssetPath() {
  if (const char* root = std::getenv("WL_TEST_ASSETS")) return std::string(root) + "/map/nederland.json";
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/map/nederland.json").string();
}

struct GameFrame {
  static constexpr float kFrame = 1.0f / 60;
  std::string dataFolder;
  Engine engine;
  RecordingRenderer recorder;
  Renderer* renderer = &recorder;
  std::vector<Vector3> places;
  SfxController* bursts = nullptr;
  HeliControl* heli = nullptr;
  Input* input = nullptr;
  int frame = 0;

  explicit GameFrame(const char* level = "2,1") {
    Log::SetQuiet(true);
    recorder.keepGeometry = false;  // the frame builds the draw list; copying it is the recorder's cost
    dataFolder = (std::filesystem::temp_directory_path() / "waarligt-bench-game-frame").string();
    FilePrefs::UseDataFolder(dataFolder);
    Random::InitState(7);
    engine.screen() = {1080, 1920, 1};
    AddEngineSystems(engine);
    GameScenes::RegisterAll(engine.sceneManager(), AssetPath());
    SceneLoaderAsync::SetParam("level", level, true);
    engine.sceneManager().LoadSceneNow(GameScene::kName);
  }
  ~GameFrame() {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

  // Start, the first question, the bursts and the camera's long move; false when the scene
  // did not come up as a play.
  bool Prepare(bool moveCamera) {
    for (int i = 0; i < 150; ++i) Frame();  // the camera's move to the map
    GameObject* root = engine.Find(GameScene::kGameLevel);
    auto* quiz = root ? root->GetComponent<QuestionManager>() : nullptr;
    if (!quiz) return false;
    quiz->GameStart();
    for (int i = 0; i < 10; ++i) Frame();
    if (quiz->mStatus != QuestionStatus::WAIT_FOR_ANSWER) return false;
    for (const Ref<MarkerControl>& m : quiz->MapMarkers) {
      if (m && m->inplay) places.push_back(m->transform().position());
    }
    GameObject* stars = engine.Find("StarBursts");
    bursts = stars ? stars->GetComponent<SfxController>() : nullptr;
    if (!bursts || places.empty()) return false;
    for (int i = 0; i < 16; ++i) bursts->ShootStars(places[static_cast<size_t>(i) % places.size()], false);
    GameObject* camera = engine.Find("Main Camera");
    auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr;
    if (!handler) return false;
    if (moveCamera) handler->MoveCameraTo(Vector3{40, 60, 0}, 1000);
    for (int i = 0; i < 120; ++i) StepAndRender();  // warm up every buffer
    return true;
  }

  // Start, the first question, then the helicopter circling over the open sea off the
  // coast with a finger held beside it, the camera following; the clock is put out of reach.
  bool PrepareFlight() {
    for (int i = 0; i < 150; ++i) Frame();
    GameObject* root = engine.Find(GameScene::kGameLevel);
    auto* quiz = root ? root->GetComponent<QuestionManager>() : nullptr;
    auto* level = root ? root->GetComponent<GameLevel>() : nullptr;
    heli = engine.FindObjectOfType<HeliControl>();
    if (!quiz || !level || !heli) return false;
    quiz->GameStart();
    for (int i = 0; i < 10; ++i) Frame();
    if (quiz->mStatus != QuestionStatus::WAIT_FOR_ANSWER || !heli->_started) return false;
    level->TimeToPlay = 1e6f;
    heli->transform().setPosition({-90, 40, 0});
    input = engine.GetSystem<Input>();
    if (!input) return false;
    input->TouchBegin(1, Finger());
    for (int i = 0; i < 120; ++i) StepAndRender();  // warm up every buffer
    return heli->firstTouch;
  }

  Vector2 Finger() const {
    const Vector3 d = heli->moveDirection;
    Camera* camera = Camera::main(engine);
    const Vector2 at = camera ? camera->WorldToScreenPoint(heli->transform().position()).xy() : Vector2{};
    return at + Vector2{-d.y, d.x} * 200;
  }

  void Frame() {
    engine.Step(kFrame);
    RenderFrame(engine, *renderer);
  }

  // The measured frame: kept out of line so callgrind can count it alone.
  __attribute__((noinline)) void StepAndRender() {
    if (heli) {
      input->TouchMove(1, Finger());
      Frame();
      return;
    }
    // A burst lasts about a second; a finished one flies again at once, so 16 are in the air.
    const auto& pool = bursts->particleSystemsPool;
    if (!pool.empty()) {
      ParticleSystem* ps = pool[static_cast<size_t>(frame) % pool.size()].get();
      if (ps && !ps->isPlaying()) ps->Play();
    }
    ++frame;
    Frame();
  }
};

void Measure(benchmark::State& state, GameFrame& game, bool moveCamera = true, bool fly = false) {
  if (fly ? !game.PrepareFlight() : !game.Prepare(moveCamera)) {
    state.SkipWithError("the game scene did not reach a question");
    return;
  }
  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    game.StepAndRender();
    ++frames;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["draw_calls"] = static_cast<double>(game.recorder.calls().size());
  double vertices = 0;
  for (const auto& call : game.recorder.calls()) {
    if (call.type == RecordingRenderer::CallType::Triangles) vertices += call.count;
  }
  state.counters["mesh_vertices"] = vertices;
  if (allocations > 0) state.SkipWithError(("steady frames allocated " + std::to_string(allocations) + " times").c_str());
}

// A fixed number of frames, so that callgrind's count divides by 120 + 300 calls.
void BM_GameFrame(benchmark::State& state) {
  GameFrame game;
  Measure(state, game);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same with the camera at rest, as while the player looks for the place: the map's
// screen vertices are kept from frame to frame.
void BM_GameFrameCameraStill(benchmark::State& state) {
  GameFrame game;
  Measure(state, game, false);
}
BENCHMARK(BM_GameFrameCameraStill)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A fly level in flight: world 2 level 5, the helicopter turning under a held finger, the
// camera following it every frame, the countdown running.
void BM_FlyFrame(benchmark::State& state) {
  GameFrame game("2,5");
  Measure(state, game, true, true);
  const Vector3 at = game.heli ? game.heli->transform().position() : Vector3{};
  state.counters["heli_x"] = at.x;
  state.counters["heli_y"] = at.y;
}
BENCHMARK(BM_FlyFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

#if WL_DESKTOP_BACKEND
void BM_GameFrameSdl(benchmark::State& state) {
  SdlPlatform::Options options;
  options.headless = true;
  options.width = 1080;
  options.height = 1920;
  auto platform = SdlPlatform::Create(options);
  if (!platform) {
    state.SkipWithError("no offscreen SDL surface");
    return;
  }
  GameFrame game;
  game.engine.screen() = platform->surface();
  game.renderer = &platform->renderer();
  Measure(state, game);
}
BENCHMARK(BM_GameFrameSdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

}  // namespace
