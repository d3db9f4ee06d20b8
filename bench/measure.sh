#!/usr/bin/env bash
# The figures of bench/README.md: instruction counts under callgrind (the machine is shared,
# so wall times are no measure), heap allocations from the benchmarks' own counters, and the
# processor time and peak memory of the real binary in a window under Xvfb.
#   bench/measure.sh [build-dir]      (default build/; takes several minutes)
# Every row runs in a process of its own. A benchmark marks what it measures with a function
# named Measured...; callgrind counts that alone (--toggle-collect) and the count is divided
# by the benchmark's iterations.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench=$build/bench
game=$build/src/app/waarligt
for tool in valgrind python3; do
  command -v "$tool" >/dev/null || { echo "measure.sh needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# row NAME BINARY FILTER MEASURED: instructions per iteration and the benchmark's counters.
row() {
  local name=$1 binary=$2 filter=$3 measured=$4
  valgrind --tool=callgrind --callgrind-out-file="$work/cg" --toggle-collect="*$measured*" \
    "$binary" --benchmark_filter="$filter" --benchmark_format=json >"$work/json" 2>"$work/log" || {
    echo "$name: the run failed" >&2
    tail -5 "$work/log" >&2
    return
  }
  python3 - "$name" "$work/json" "$work/log" <<'EOF'
import json, re, sys
name, data, log = sys.argv[1], json.load(open(sys.argv[2])), open(sys.argv[3]).read()
collected = int(re.search(r"Collected : (\d+)", log).group(1))
runs = [b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
b = runs[0]
skip = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label"}
counters = " ".join(f"{k}={v:g}" for k, v in b.items() if k not in skip and isinstance(v, (int, float)))
if b.get("error_occurred"):
    counters += " ERROR " + b.get("error_message", "")
print(f"{name}: {collected / b['iterations'] / 1e6:.2f} M instructions per iteration ({b['iterations']}); {counters}")
EOF
}

# whole NAME ARGS...: instructions of a whole run of the game binary (loader and exit included).
whole() {
  local name=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$game" --data-dir "$work/data" "$@" \
    >/dev/null 2>"$work/log"
  local n
  n=$(grep -o "Collected : [0-9]*" "$work/log" | grep -o "[0-9]*$")
  python3 -c "print(f'$name: {$n / 1e6:.1f} M instructions, the whole process')"
  rm -rf "$work/data"
}

echo "== start"
row "start to the first menu frame, 540x960" "$bench/bench_startup" BM_StartToMenuFrame MeasuredStart
row "start into --level 3,1, 1080x1920" "$bench/bench_startup" BM_StartToLevelFrame MeasuredStart
whole "waarligt --headless --frames 1 (menu, 540x960)" --headless --frames 1 --size 540x960
whole "waarligt --headless --frames 1 --level 3,1 (1080x1920)" --headless --frames 1 --level 3,1 --size 1080x1920

echo "== frames in play (world 2 level 1, 16 star bursts)"
row "whole frame, software renderer, 1080x1920, camera moving" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:1080/h:1920/moving:1/' MeasuredFrame
row "whole frame, software renderer, 1080x1920, camera still" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:1080/h:1920/moving:0/' MeasuredFrame
row "whole frame, software renderer, 1080x1920, pinch zoom" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:1080/h:1920/moving:2/' MeasuredFrame
row "whole frame, software renderer, 540x960, camera moving" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:540/h:960/moving:1/' MeasuredFrame
row "update + draw list, camera moving" "$bench/bench_game_frame" 'BM_GameFrame/' MeasuredFrame
row "update + draw list, camera still" "$bench/bench_game_frame" 'BM_GameFrameCameraStill/' MeasuredFrame

echo "== idle"
row "idle menu, per turn of the loop" "$bench/bench_idle" BM_IdleMenu MeasuredTurn
row "idle welcome panel, per turn of the loop" "$bench/bench_idle" BM_IdleWelcomePanel MeasuredTurn

echo "== the real binary in a window (Xvfb: no GPU, so the software renderer)"
if command -v xvfb-run >/dev/null; then
  WL_GAME=$game xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
    for args in "" "--level 2,1"; do
      data=$(mktemp -d)
      $WL_GAME --data-dir "$data" $args >/dev/null 2>&1 &
      pid=$!
      sleep 4
      t0=$(awk "{print \$14+\$15}" /proc/$pid/stat)
      sleep 10
      t1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
      peak=$(awk "/VmHWM/{print \$2}" /proc/$pid/status)
      kill -TERM $pid; wait $pid || true
      rm -rf "$data"
      ticks=$(getconf CLK_TCK)
      echo "window ${args:-menu}, 540x960, idle 10 s: processor $(( (t1 - t0) * 1000 / (10 * ticks) ))/1000 of a core, peak memory $(( peak / 1024 )) MB"
    done'
else
  echo "(no xvfb-run)"
fi
