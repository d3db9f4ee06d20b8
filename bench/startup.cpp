// From nothing to the first drawn frame, in this process: the stores pointed at a fresh data
// folder, the engine and every system, the scene built, its first frame stepped and drawn
// by the software renderer offscreen (what a window without a GPU shows). Two starts: the
// menu at 540 x 960, and straight into level 3,1 at 1080 x 1920 (as --level 3,1 does).
// Each runs once, in a process of its own (bench/measure.sh runs one per filter), since the
// level table, the catalogue, the atlases and the fonts are built once per process. Reports
// the heap allocations of the start; instructions: callgrind with
// --toggle-collect='*MeasuredStart*' (bench/measure.sh). The dynamic loader and SDL's own
// start of the video system come on top in a real run (measure.sh counts the whole process too).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/AssetFolder.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

struct Start {
  Bench::TempFolder dataFolder{"start"};
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<Application> app;
  long long calls = 0;
  ~Start() {
    app.reset();
    platform.reset();
  }
  // The measured start: kept out of line so callgrind can count it alone.
  __attribute__((noinline)) bool MeasuredStart(int width, int height, const std::string& level) {
    ++calls;
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    options.width = width;
    options.height = height;
    options.level = LevelId::Parse(level);
    options.dataDir = dataFolder.path();
    SdlPlatform::Options platformOptions;
    platformOptions.headless = true;
    platformOptions.width = width;
    platformOptions.height = height;
    platform = SdlPlatform::Create(platformOptions);
    if (!platform) return false;
    app = std::make_unique<Application>(options, &AssetFolder::Find);
    app->Start(*platform);
    app->Frame(*platform);
    return app->framesDrawn() == 1;
  }
};

void Measure(benchmark::State& state, int width, int height, const std::string& level) {
  Log::SetVerbose(false);
  long long calls = 0;
  for (auto _ : state) {
    const AllocationMark before;
    Start start;
    if (!Bench::Ready(state, start.dataFolder)) return;
    const bool drawn = start.MeasuredStart(width, height, level);
    calls += start.calls;
    if (!drawn) {
      state.SkipWithError("the start did not draw its first frame");
      return;
    }
    state.counters["allocs"] = static_cast<double>(before.NewsSince());
    state.counters["mallocs"] = static_cast<double>(before.MallocsSince());
  }
  Bench::ReportMeasured(state, calls);
}

void BM_StartToMenuFrame(benchmark::State& state) { Measure(state, 540, 960, ""); }
BENCHMARK(BM_StartToMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartToLevelFrame(benchmark::State& state) { Measure(state, 1080, 1920, "3,1"); }
BENCHMARK(BM_StartToLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
