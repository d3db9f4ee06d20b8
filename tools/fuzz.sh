#!/usr/bin/env bash
# Fuzzing of the stores' text form, the file-backed store, the list documents and the shared lists with
# libFuzzer (clang, AddressSanitizer + UndefinedBehaviorSanitizer). Targets: tests/fuzz/.
#   tools/fuzz.sh short            every target for a short fixed number of runs (./test)
#   tools/fuzz.sh long [RUNS] [J]  every target for RUNS runs (default 10000000), J at a time
#                                  (default 3), then a line per target: runs, coverage, corpus;
#                                  WL_FUZZ_SECONDS=S stops each target after S seconds at most
#   tools/fuzz.sh coverage         line coverage of the fuzzed code over the corpora of the
#                                  last long run (needs llvm-cov: Debian package llvm)
# Corpora grow in build-fuzz/corpus/<target>/ from the seeds (tests/fuzz/seeds/, left as they
# are). A finding lands in build-fuzz/findings/<target>/: fix the fault, then keep the input
# in tests/fuzz/found/<target>/, where ./test runs it in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-short}
build=build-fuzz
targets=(prefs_text file_prefs json_questions json_markers json_progress json_highscores json_break_order
  json_place_memory json_confusions map_asset place_list json_exam_results)
jobs=${WL_JOBS:-$(nproc 2>/dev/null || echo 2)}
[[ $jobs -gt 6 ]] && jobs=6

for tool in clang clang++; do
  command -v $tool >/dev/null || { echo "$tool is missing: sudo apt-get install -y clang libclang-rt-14-dev" >&2; exit 1; }
done

seeds_of() {
  case $1 in
    *prefs*) echo tests/fuzz/seeds/store ;;
    *) echo "tests/fuzz/seeds/$1" ;;
  esac
}

configure_and_build() {  # folder, extra cmake arguments...
  local dir=$1
  shift
  if [[ ! -f $dir/build.ninja ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DWL_DESKTOP=OFF -DWL_BUILD_BENCH=OFF -DWL_WERROR=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" --target fuzz_targets
}

# One target: libFuzzer over a fresh copy of the seeds and the kept findings; its output in
# build-fuzz/log-<mode>-<target>.txt.
fuzz_one() {  # target, runs, corpus folder
  local target=$1 runs=$2 corpus=$3
  mkdir -p "$corpus" "$build/findings/$target"
  cp -n "$(seeds_of "$target")"/* "$corpus"/ 2>/dev/null || true
  [[ -d tests/fuzz/found/$target ]] && cp -n tests/fuzz/found/"$target"/* "$corpus"/ 2>/dev/null
  "$build/tests/fuzz/fuzz_$target" -runs="$runs" ${WL_FUZZ_SECONDS:+-max_total_time="$WL_FUZZ_SECONDS"} \
    -seed=1 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" "$corpus" >"$build/log-$mode-$target.txt" 2>&1
}

summary() {  # target
  local log=$build/log-$mode-$1.txt
  local done_line runs
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  runs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  printf '%-18s runs %-10s %s\n' "$1" "${runs:-?}" \
    "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+' <<<"$done_line" || true)"
}

case $mode in
  short)
    configure_and_build "$build" -DWL_FUZZ=ON
    failed=0
    for target in "${targets[@]}"; do
      corpus=$(mktemp -d)
      if fuzz_one "$target" 20000 "$corpus"; then
        summary "$target"
      else
        echo "FAIL: fuzz_$target found a fault; the input is in $build/findings/$target/" >&2
        tail -30 "$build/log-short-$target.txt" >&2
        failed=1
      fi
      rm -rf "$corpus"
    done
    exit $failed
    ;;
  long)
    runs=${2:-10000000}
    parallel=${3:-3}
    configure_and_build "$build" -DWL_FUZZ=ON
    pids=()
    for target in "${targets[@]}"; do
      while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do sleep 5; done
      fuzz_one "$target" "$runs" "$build/corpus/$target" &
      pids+=($!)
    done
    failed=0
    for i in "${!targets[@]}"; do
      if ! wait "${pids[$i]}"; then
        echo "FAIL: fuzz_${targets[$i]}: see $build/log-long-${targets[$i]}.txt and $build/findings/${targets[$i]}/" >&2
        failed=1
      fi
    done
    for target in "${targets[@]}"; do summary "$target"; done
    exit $failed
    ;;
  coverage)
    command -v llvm-cov-14 >/dev/null || { echo "llvm-cov-14 is missing: sudo apt-get install -y llvm" >&2; exit 1; }
    cov=build-fuzz-cov
    flags="-fprofile-instr-generate -fcoverage-mapping"
    configure_and_build "$cov" -DWL_FUZZ=OFF -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags"
    rm -f "$cov"/*.profraw
    objects=()
    for target in "${targets[@]}"; do
      corpus=$build/corpus/$target
      [[ -d $corpus ]] || corpus=$(seeds_of "$target")
      LLVM_PROFILE_FILE="$cov/$target.profraw" "$cov/tests/fuzz/fuzz_$target" "$corpus" >/dev/null
      objects+=(-object "$cov/tests/fuzz/fuzz_$target")
    done
    llvm-profdata-14 merge -o "$cov/fuzz.profdata" "$cov"/*.profraw
    llvm-cov-14 report "${objects[@]:1}" -instr-profile="$cov/fuzz.profdata" \
      src/engine/prefs/PrefsText.cpp src/engine/prefs/FilePrefs.cpp src/rules/documents/JsonDocument.cpp src/rules/documents/JsonDocument.h \
      src/rules/edit/QuestionMark.cpp src/rules/edit/MarkerMark.cpp src/rules/level/ProgressStatItem.cpp src/rules/level/HighscoreItem.cpp
    ;;
  *)
    echo "usage: tools/fuzz.sh short | long [RUNS] [PARALLEL] | coverage" >&2
    exit 2
    ;;
esac
