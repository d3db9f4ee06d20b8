#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "rules/map/MapAsset.h"

namespace {

// The committed asset: WL_TEST_ASSETS when set, else the repository's assets/ next to bench/.
std::string AssetPath() {
  if (const char* root = std::getenv("WL_TEST_ASSETS")) return std::string(root) + "/map/nederland.map";
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/map/nederland.map").string();
}

// Reading and decoding the whole asset, cutting its polygons into triangles, as the game does
// once at start (goal: under 20 ms).
void BM_LoadMapAsset(benchmark::State& state) {
  const std::string path = AssetPath();
  for (auto _ : state) {
    MapAsset asset = MapAsset::Load(path);
    if (asset.IsEmpty()) {
      state.SkipWithError("the asset did not load");
      break;
    }
    benchmark::DoNotOptimize(asset.meshes.data());
  }
}
BENCHMARK(BM_LoadMapAsset)->Unit(benchmark::kMillisecond);

// Decoding alone, the file already in memory.
void BM_ParseMapAsset(benchmark::State& state) {
  std::ifstream file(AssetPath(), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string bytes = text.str();
  for (auto _ : state) {
    MapAsset asset = MapAsset::Parse(bytes, "bench");
    benchmark::DoNotOptimize(asset.points.data());
  }
}
BENCHMARK(BM_ParseMapAsset)->Unit(benchmark::kMillisecond);

}  // namespace
