// The loop when nothing happens: the menu, the welcome panel of world 2 level 1 and that of
// the fly level 2,5 (the helicopter waiting under it), run by
// the application as in a window (frames on demand) on a platform whose clock moves on
// 1/60 s per turn and whose sleeps return at once. After the scene has come to rest, 600
// turns: reports how many were stepped and drawn (both must be 0), and the instructions of
// a turn (callgrind with --toggle-collect='*MeasuredTurn*', bench/measure.sh). The real
// window sleeps in SDL_WaitEventTimeout meanwhile; measure.sh also reads the processor time
// of the real binary under Xvfb.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/AssetFolder.h"
#include "engine/render/RecordingRenderer.h"

namespace {

class QuietPlatform : public Platform {
 public:
  RecordingRenderer recorder;
  double now = 0;
  int presents = 0;
  void PollEvents(std::vector<PlatformEvent>& events) override {
    events.clear();
    now += 1.0 / 60;
  }
  void WaitForEvents(double) override {}
  Screen surface() const override { return {1080, 1920, 1}; }
  Renderer& renderer() override { return recorder; }
  void Present() override { ++presents; }
  bool SaveScreenshot(const std::string&) override { return false; }
  double Seconds() const override { return now; }
  bool StartAudio(AudioMixer) override { return false; }
  void StopAudio() override {}
};

struct Idle {
  QuietPlatform platform;
  std::unique_ptr<Application> app;
  long long calls = 0;
  Idle(const std::string& level, const std::string& dataFolder) {
    Log::SetVerbose(false);
    AppOptions options;
    options.dataDir = dataFolder;
    options.level = LevelId::Parse(level);
    app = std::make_unique<Application>(options, &AssetFolder::Find);
    app->Start(platform);
    // Until it rests: the opening moves (the camera's flight to the map) are over.
    for (int i = 0; i < 1200; ++i) app->Frame(platform);
  }
  ~Idle() { app.reset(); }
  __attribute__((noinline)) void MeasuredTurn() {
    ++calls;
    app->Frame(platform);
  }
};

void Measure(benchmark::State& state, const std::string& level) {
  const Bench::TempFolder folder("idle");
  if (!Bench::Ready(state, folder)) return;
  Idle idle(level, folder.path());
  const int stepped = idle.app->framesStepped(), drawn = idle.app->framesDrawn();
  const AllocationMark before;
  for (auto _ : state) idle.MeasuredTurn();
  state.counters["frames_stepped"] = idle.app->framesStepped() - stepped;
  state.counters["frames_drawn"] = idle.app->framesDrawn() - drawn;
  state.counters["mallocs"] = static_cast<double>(before.MallocsSince());
  Bench::ReportMeasured(state, idle.calls);
  if (!idle.app->onDemand()) state.SkipWithError("the loop does not draw on demand");
}

void BM_IdleMenu(benchmark::State& state) { Measure(state, ""); }
BENCHMARK(BM_IdleMenu)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_IdleWelcomePanel(benchmark::State& state) { Measure(state, "2,1"); }
BENCHMARK(BM_IdleWelcomePanel)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_IdleFlyWelcomePanel(benchmark::State& state) { Measure(state, "2,5"); }
BENCHMARK(BM_IdleFlyWelcomePanel)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
