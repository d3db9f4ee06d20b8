#pragma once
// What every benchmark run needs around it: a data folder of its own (two runs at once must
// not read and remove each other's stores), the game's assets (a run without the map or the
// fonts measures far less work and would say nothing), and a count of the measured calls
// (callgrind's total is divided by it: Google Benchmark's own iteration count leaves out
// trial runs and counts what the loop did, not what the measured function did).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/sdl/AssetFolder.h"

namespace Bench {

// A new folder under the temporary directory, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& purpose) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("waarligt-bench-" + purpose + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The map and the fonts as the game finds them (WL_ASSETS, else the build's assets/).
inline std::string MapAssetPath() { return AssetFolder::Find("map/nederland.map"); }

// The first asset the game would not find, or empty when all are there.
inline std::string MissingAsset() {
  for (const char* file : {"map/nederland.map", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
    if (AssetFolder::Find(file).empty()) return file;
  }
  return {};
}

// False (the benchmark marked failed) when an asset is missing or no folder could be made.
inline bool Ready(benchmark::State& state, const TempFolder& folder) {
  if (const std::string missing = MissingAsset(); !missing.empty()) {
    state.SkipWithError(
        ("asset not found: " + missing + " (set WL_ASSETS to the build's assets folder)").c_str());
    return false;
  }
  if (folder.path().empty()) {
    state.SkipWithError("no temporary data folder");
    return false;
  }
  return true;
}

// The number of calls of the benchmark's Measured... function, which measure.sh divides by.
inline void ReportMeasured(benchmark::State& state, long long calls) {
  state.counters["measured_calls"] = static_cast<double>(calls);
}

}  // namespace Bench
