// Building the world and level table, which the first use of Levels does once per run.
// Goal: well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include "rules/level/Levels.h"

static void BM_BuildLevelTable(benchmark::State& state) {
  for (auto _ : state) {
    Levels::Table table = Levels::BuildTable();
    benchmark::DoNotOptimize(table.levels.data());
    benchmark::DoNotOptimize(table.worlds.data());
  }
}
BENCHMARK(BM_BuildLevelTable)->Unit(benchmark::kMicrosecond);

// Every lookup is a linear scan of at most 72 entries; the last level is the worst case.
static void BM_LookupLastLevel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Levels::Find({15, 5}));
}
BENCHMARK(BM_LookupLastLevel);
