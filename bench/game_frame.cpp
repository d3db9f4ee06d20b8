// One frame of the real game scene in play: a world's level 1 (world 2: the whole country,
// its places in play), header and question panel up, 16 star bursts flying and the camera
// at rest or moving; a fixed step and seed. Stepped with every engine system and drawn into
// the recording renderer (BM_GameFrame: the update and the draw list) or, with the desktop
// backend, by the software renderer offscreen and presented (BM_GameFrameSdl and
// BM_PanFrameSdl: the whole frame of a window without a GPU). The camera moves as
//   - its own long move: a tween to (40, 60) over 2 s, eased (the same world units in every
//     world, so a province's map passes by faster than the country's);
//   - an even pan: the map shifted 1600 screen pixels in 2 s, as a steady drag, turning back
//     at the canvas's edge (BM_PanFrameSdl, every world);
//   - a pinch: zooming in to 3x in half a second.
// BM_FlyFrame and BM_FlyFrameSdl are a fly level in flight (the helicopter under a held
// finger, the camera following it). Reports heap allocations per steady frame, of C++
// (allocs_per_frame) and of the whole process, SDL included (mallocs_per_frame); both must
// stay at zero. Instructions per frame: valgrind --tool=callgrind
// --toggle-collect='*MeasuredFrame*', divided by measured_calls (bench/measure.sh).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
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
#include "BenchSupport.h"

namespace {

struct GameFrame {
  static constexpr float kFrame = 1.0f / 60;
  // A pan across the map at the pace of a drag (a few pixels a frame), under way while measured.
  static constexpr float kCameraMoveSeconds = 2;
  // The even pan: 1600 pixels in 2 s.
  static constexpr float kPanPixelsPerFrame = 1600.0f / 120;
  Bench::TempFolder dataFolder{"game-frame"};
  Engine engine;
  RecordingRenderer recorder;
  Renderer* renderer = &recorder;
  Platform* platform = nullptr;  // presents each frame when set
  std::vector<Vector3> places;
  SfxController* bursts = nullptr;
  HeliControl* heli = nullptr;
  CameraHandler* handler = nullptr;
  Input* input = nullptr;
  int frame = 0;
  // The even pan: its axis and direction, and how far the map has moved on the screen.
  Vector2 panStep;
  double pannedPixels = 0;
  bool evenPan = false;

  explicit GameFrame(const std::string& level = "2,1", Screen screen = {1080, 1920, 1}) {
    Log::SetVerbose(false);
    recorder.keepGeometry = false;  // the frame builds the draw list; copying it is the recorder's cost
    FilePrefs::UseDataFolder(dataFolder.path());
    Random::InitState(7);
    engine.screen() = screen;
    AddEngineSystems(engine);
    GameScenes::RegisterAll(engine.sceneManager(), Bench::MapAssetPath());
    if (const std::optional<LevelId> id = LevelId::Parse(level))
      SceneRequests::Of(engine).Ask(GameRequest{*id, PlayMode::Play});
    engine.sceneManager().LoadSceneNow(GameScene::kName);
  }
  // Start, the first question, the bursts and the camera's motion; false when the scene
  // did not come up as a play.
  enum class Motion { Still, Pan, Zoom, EvenPan };
  bool Prepare(Motion cameraMotion) {
    for (int i = 0; i < 150; ++i) Frame();  // the camera's move to the map
    GameObject* root = engine.Find(GameScene::kGameLevel);
    auto* quiz = root ? root->GetComponent<QuestionManager>() : nullptr;
    if (!quiz) return false;
    if (!PressStart()) return false;
    if (quiz->status() != QuestionStatus::WAIT_FOR_ANSWER) return false;
    for (const Ref<MarkerControl>& m : quiz->mapMarkers()) {
      if (m && m->inplay()) places.push_back(m->transform().position());
    }
    GameObject* stars = engine.Find("StarBursts");
    bursts = stars ? stars->GetComponent<SfxController>() : nullptr;
    if (!bursts || places.empty()) return false;
    for (int i = 0; i < 16; ++i) bursts->ShootStars(places[static_cast<size_t>(i) % places.size()], false);
    GameObject* camera = engine.Find("Main Camera");
    handler = camera ? camera->GetComponent<CameraHandler>() : nullptr;
    if (!handler) return false;
    for (int i = 0; i < 120; ++i) WarmUpFrame();  // every buffer and cache at its size
    if (cameraMotion == Motion::EvenPan) {
      // Along the axis with the most room, so that the pan turns back as seldom as it can.
      const float roomX = handler->canvasWidth - handler->viewSize().x,
                  roomY = handler->canvasHeight - handler->viewSize().y;
      const float unitsPerPixel = handler->viewSize().y / static_cast<float>(engine.screen().height);
      if (std::max(roomX, roomY) < 1600 * unitsPerPixel / 4) return false;  // hardly any room to pan
      panStep = roomX >= roomY ? Vector2{kPanPixelsPerFrame, 0} : Vector2{0, kPanPixelsPerFrame};
      evenPan = true;
      for (int i = 0; i < 30; ++i) WarmUpFrame();  // the pan under way
      pannedPixels = 0;
    } else if (cameraMotion == Motion::Pan) {
      handler->MoveCameraTo(Vector3{40, 60, 0}, kCameraMoveSeconds);
      for (int i = 0; i < 30; ++i) WarmUpFrame();  // out of the ease-in
    } else if (cameraMotion == Motion::Zoom) {
      // Pinching in to three times the scale over the measured half second.
      handler->ZoomCameraTo(handler->zoom() * 3, 0.5f);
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
    if (!quiz || !level || !heli || !PressStart()) return false;
    if (quiz->status() != QuestionStatus::WAIT_FOR_ANSWER || !heli->flying()) return false;
    level->timeToPlay = 1e6f;
    heli->transform().setPosition({-90, 40, 0});
    input = engine.GetSystem<Input>();
    if (!input) return false;
    input->TouchBegin(1, Finger());
    for (int i = 0; i < 120; ++i) WarmUpFrame();  // every buffer at its size
    return heli->firstTouch;
  }

  // Start as the player does: the welcome panel's button hides the panel and starts.
  bool PressStart() {
    GameObject* start = engine.Find("StartButton");
    auto* button = start ? start->GetComponent<UI::Button>() : nullptr;
    if (!button) return false;
    button->onClick.Invoke();
    for (int i = 0; i < 10; ++i) Frame();
    return true;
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

  // The next step of the even pan, turning back where the canvas ends.
  void Pan() {
    const float unitsPerPixel = handler->viewSize().y / static_cast<float>(engine.screen().height);
    Vector2 next = handler->aim() + panStep * unitsPerPixel;
    if ((handler->ClampToCanvas(next) - next).magnitude() > 1e-4f) {
      panStep = panStep * -1;
      next = handler->aim() + panStep * unitsPerPixel;
    }
    handler->setAim(next);
    pannedPixels += panStep.magnitude();
  }

  void KeepBurstsFlying() {
    if (heli) {
      input->TouchMove(1, Finger());
      return;
    }
    if (evenPan) Pan();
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
  if (!Bench::Ready(state, game.dataFolder)) return;
  if (fly ? !game.PrepareFlight() : !game.Prepare(camera)) {
    state.SkipWithError("the game scene did not reach a question");
    return;
  }
  const auto* software = dynamic_cast<const SoftwareRenderer*>(game.renderer);
  const int64_t layers = software ? software->layerRenders() : 0,
                scrolls = software ? software->layerScrolls() : 0,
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
    state.counters["map_scrolls_per_frame"] =
        static_cast<double>(soft->layerScrolls() - scrolls) / static_cast<double>(frames);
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
  if (game.evenPan) state.counters["panned_pixels"] = game.pannedPixels;
  Bench::ReportMeasured(state, game.measured);
  if (allocations > 0 && std::getenv("WL_BENCH_STRICT"))
    state.SkipWithError(("steady frames allocated " + std::to_string(allocations) + " times").c_str());
}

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
// The game drawn by the software renderer into an offscreen SDL surface and presented.
struct SdlGame {
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<GameFrame> game;
  SdlGame(benchmark::State& state, const std::string& level, int width, int height) {
    SdlPlatform::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    platform = SdlPlatform::Create(options);
    if (!platform) {
      state.SkipWithError("no offscreen SDL surface");
      return;
    }
    game = std::make_unique<GameFrame>(level, platform->surface());
    game->renderer = &platform->renderer();
    game->platform = platform.get();
  }
};

// Arguments: width, height, the camera (0 still, 1 its own long move, 2 pinching).
void BM_GameFrameSdl(benchmark::State& state) {
  SdlGame sdl(state, "2,1", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (sdl.game) Measure(state, *sdl.game, static_cast<GameFrame::Motion>(state.range(2)));
}
BENCHMARK(BM_GameFrameSdl)
    ->ArgNames({"w", "h", "moving"})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 2})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Level 1 of a world at 1080 x 1920, the camera on its own long move (half a second of it)
// or panning evenly (the whole 2 s). Argument: the world.
void PanFrame(benchmark::State& state, GameFrame::Motion motion) {
  SdlGame sdl(state, std::to_string(state.range(0)) + ",1", 1080, 1920);
  if (sdl.game) Measure(state, *sdl.game, motion);
}
void BM_PanFrameSdl(benchmark::State& state) { PanFrame(state, GameFrame::Motion::Pan); }
BENCHMARK(BM_PanFrameSdl)->ArgName("world")->DenseRange(1, 15)->Unit(benchmark::kMillisecond)->Iterations(30);
void BM_EvenPanFrameSdl(benchmark::State& state) { PanFrame(state, GameFrame::Motion::EvenPan); }
BENCHMARK(BM_EvenPanFrameSdl)
    ->ArgName("world")
    ->DenseRange(1, 15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

// The fly level in flight with its pixels, 1080 x 1920.
void BM_FlyFrameSdl(benchmark::State& state) {
  SdlGame sdl(state, "2,5", 1080, 1920);
  if (sdl.game) Measure(state, *sdl.game, GameFrame::Motion::Pan, true);
}
BENCHMARK(BM_FlyFrameSdl)->Unit(benchmark::kMillisecond)->Iterations(30);
#endif

}  // namespace
