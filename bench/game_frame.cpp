// One frame of the real game scene in play: world 2, level 1 (the whole country, its
// places in play), header and question panel up, 16 star bursts flying and a tween moving
// the camera (or the camera at rest); a fixed step and seed. Stepped with every engine
// system and drawn into the recording renderer (BM_GameFrame: the update and the draw list)
// or, with the desktop backend, by the software renderer offscreen and presented
// (BM_GameFrameSdl, 1080 x 1920 and 540 x 960, the camera still, panning or zooming: the
// whole frame of a window without a GPU). Reports heap
// allocations per steady frame, of C++ (allocs_per_frame) and of the whole process, SDL
// included (mallocs_per_frame); both must stay at zero. Instructions per frame: run under
// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' and divide by the
// iterations (bench/measure.sh does that for every benchmark). BM_FlyFrame is a fly level in
// flight, drawn into the recording renderer like BM_GameFrame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "components/audio/SfxController.h"
#include "components/level/GameLevel.h"
#include "components/loading/SceneLoaderAsync.h"
#include "components/map/CameraHandler.h"
#include "components/map/HeliControl.h"
#include "components/map/MarkerControl.h"
#include "components/quiz/QuestionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RenderFrame.h"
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
  // A pan across the map at the pace of a drag (a few pixels a frame), under way while measured.
  static constexpr float kCameraMoveSeconds = 2;
  std::string dataFolder;
  Engine engine;
  RecordingRenderer recorder;
  Renderer* renderer = &recorder;
  Platform* platform = nullptr;  // presents each frame when set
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
    if (const std::optional<LevelId> id = LevelId::Parse(level))
      SceneRequests::Of(engine).Ask(GameRequest{*id, PlayMode::Play});
    engine.sceneManager().LoadSceneNow(GameScene::kName);
  }
  ~GameFrame() {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

  // Start, the first question, the bursts and the camera's long move; false when the scene
  // did not come up as a play.
  enum class Motion { Still, Pan, Zoom };
  bool Prepare(Motion cameraMotion) {
    for (int i = 0; i < 150; ++i) Frame();  // the camera's move to the map
    GameObject* root = engine.Find(GameScene::kGameLevel);
    auto* quiz = root ? root->GetComponent<QuestionManager>() : nullptr;
    if (!quiz) return false;
    // Start as the player does: the welcome panel's button hides the panel and starts.
    GameObject* start = engine.Find("StartButton");
    auto* button = start ? start->GetComponent<UI::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    for (int i = 0; i < 10; ++i) Frame();
    if (quiz->status() != QuestionStatus::WAIT_FOR_ANSWER) return false;
    for (const Ref<MarkerControl>& m : quiz->mapMarkers) {
      if (m && m->inplay) places.push_back(m->transform().position());
    }
    GameObject* stars = engine.Find("StarBursts");
    bursts = stars ? stars->GetComponent<SfxController>() : nullptr;
    if (!bursts || places.empty()) return false;
    for (int i = 0; i < 16; ++i) bursts->ShootStars(places[static_cast<size_t>(i) % places.size()], false);
    GameObject* camera = engine.Find("Main Camera");
    auto* handler = camera ? camera->GetComponent<CameraHandler>() : nullptr;
    if (!handler) return false;
    for (int i = 0; i < 120; ++i) WarmUpFrame();  // every buffer and cache at its size
    if (cameraMotion == Motion::Pan) {
      handler->MoveCameraTo(Vector3{40, 60, 0}, kCameraMoveSeconds);
      for (int i = 0; i < 30; ++i) WarmUpFrame();  // out of the ease-in
    } else if (cameraMotion == Motion::Zoom) {
      // Pinching in to three times the scale over the measured half second.
      handler->ZoomCameraTo(handler->zoom * 3, 0.5f);
    }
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
    if (quiz->status() != QuestionStatus::WAIT_FOR_ANSWER || !heli->started) return false;
    level->timeToPlay = 1e6f;
    heli->transform().setPosition({-90, 40, 0});
    input = engine.GetSystem<Input>();
    if (!input) return false;
    input->TouchBegin(1, Finger());
    for (int i = 0; i < 120; ++i) WarmUpFrame();  // every buffer at its size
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
    if (platform) platform->Present();
  }

  void KeepBurstsFlying() {
    if (heli) {
      input->TouchMove(1, Finger());
      return;
    }
    // A burst lasts about a second; a finished one flies again at once, so 16 are in the air.
    const auto& pool = bursts->particleSystemsPool;
    if (!pool.empty()) {
      ParticleSystem* ps = pool[static_cast<size_t>(frame) % pool.size()].get();
      if (ps && !ps->isPlaying()) ps->Play();
    }
    ++frame;
  }
  // Both kept out of line and unlike (no identical-code folding), so that callgrind counts
  // the measured frames alone.
  __attribute__((noinline)) void WarmUpFrame() {
    ++warmUps;
    KeepBurstsFlying();
    Frame();
  }
  __attribute__((noinline)) void MeasuredFrame() {
    ++measured;

    KeepBurstsFlying();
    Frame();
  }
  int warmUps = 0, measured = 0;
};

void Measure(benchmark::State& state, GameFrame& game, GameFrame::Motion camera = GameFrame::Motion::Pan,
             bool fly = false) {
  if (fly ? !game.PrepareFlight() : !game.Prepare(camera)) {
    state.SkipWithError("the game scene did not reach a question");
    return;
  }
  const auto* software = dynamic_cast<const SoftwareRenderer*>(game.renderer);
  const int64_t layers = software ? software->layerRenders() : 0,
                direct = software ? software->directMeshes() : 0;
  // Counted around each frame alone: the benchmark library allocates between iterations.
  long long frames = 0, allocations = 0, mallocs = 0;
  for (auto _ : state) {
    const AllocationMark before;
    game.MeasuredFrame();
    allocations += before.NewsSince();
    mallocs += before.MallocsSince();
    ++frames;
  }
  if (const auto* soft = dynamic_cast<const SoftwareRenderer*>(game.renderer)) {
    state.counters["map_pictures_per_frame"] =
        static_cast<double>(soft->layerRenders() - layers) / static_cast<double>(frames);
    state.counters["direct_meshes_per_frame"] =
        static_cast<double>(soft->directMeshes() - direct) / static_cast<double>(frames);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["mallocs_per_frame"] = static_cast<double>(mallocs) / static_cast<double>(frames);
  state.counters["draw_calls"] = static_cast<double>(game.recorder.calls().size());
  double vertices = 0;
  for (const auto& call : game.recorder.calls()) {
    if (call.type == RecordingRenderer::CallType::Triangles) vertices += call.count;
  }
  state.counters["mesh_vertices"] = vertices;
  if (allocations > 0 && std::getenv("WL_BENCH_STRICT"))
    state.SkipWithError(("steady frames allocated " + std::to_string(allocations) + " times").c_str());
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
  Measure(state, game, GameFrame::Motion::Still);
}
BENCHMARK(BM_GameFrameCameraStill)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A fly level in flight: world 2 level 5, the helicopter turning under a held finger, the
// camera following it every frame, the countdown running.
void BM_FlyFrame(benchmark::State& state) {
  GameFrame game("2,5");
  Measure(state, game, GameFrame::Motion::Pan, true);
  const Vector3 at = game.heli ? game.heli->transform().position() : Vector3{};
  state.counters["heli_x"] = at.x;
  state.counters["heli_y"] = at.y;
}
BENCHMARK(BM_FlyFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

#if WL_DESKTOP_BACKEND
// Arguments: width, height, the camera (0 still, 1 panning, 2 zooming).
void BM_GameFrameSdl(benchmark::State& state) {
  SdlPlatform::Options options;
  options.headless = true;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  auto platform = SdlPlatform::Create(options);
  if (!platform) {
    state.SkipWithError("no offscreen SDL surface");
    return;
  }
  GameFrame game;
  game.engine.screen() = platform->surface();
  game.renderer = &platform->renderer();
  game.platform = platform.get();
  Measure(state, game, static_cast<GameFrame::Motion>(state.range(2)));
}
BENCHMARK(BM_GameFrameSdl)
    ->ArgNames({"w", "h", "moving"})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 2})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
#endif

}  // namespace
