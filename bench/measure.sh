#!/usr/bin/env bash
# The figures of bench/README.md: instruction counts under callgrind (the machine is shared,
# so wall times are no measure), heap allocations from the benchmarks' own counters, the
# processor time and peak memory of the real binary in a window under Xvfb, and the files a
# start and quit with nothing changed writes.
#   bench/measure.sh [build-dir] [pattern]
# (default build/; a pattern, e.g. "pan", runs only the rows whose name holds it; all rows
# take a quarter of an hour.) Every row runs in a process and a data folder of its own, so
# two runs at once do not disturb each other. A benchmark marks what it measures with a
# function named Measured...; callgrind counts that alone (--toggle-collect) and the count is
# divided by the calls of that function the benchmark reports (measured_calls). A row fails
# (and the script ends with status 1) when its benchmark reports an error, misses the
# assets, or does not say how often it measured.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
only=${2:-}
bench=$build/bench
game=$build/src/app/waarligt
for tool in valgrind python3 strace; do
  command -v "$tool" >/dev/null || { echo "measure.sh needs $tool" >&2; exit 1; }
done
# The game and the benchmarks find their map and fonts here; without them a run measures
# far less work, so it does not run at all.
export WL_ASSETS=${WL_ASSETS:-$(cd "$build" && pwd)/assets}
for asset in map/nederland.map fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf; do
  [[ -f $WL_ASSETS/$asset ]] || { echo "measure.sh: $WL_ASSETS/$asset not found (set WL_ASSETS)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/waarligt-measure-XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

wanted() { [[ -z $only || ${1,,} == *"${only,,}"* ]]; }

# row NAME BINARY FILTER MEASURED: instructions per measured call and the benchmark's counters.
row() {
  local name=$1 binary=$2 filter=$3 measured=$4
  wanted "$name" || return 0
  if ! valgrind --tool=callgrind --callgrind-out-file="$work/cg" --toggle-collect="*$measured*" \
    "$binary" --benchmark_filter="$filter" --benchmark_format=json >"$work/json" 2>"$work/log"; then
    echo "$name: the run failed" >&2
    tail -5 "$work/log" >&2
    failed=1
    return 0
  fi
  python3 - "$name" "$work/json" "$work/log" <<'EOF' || failed=1
import json, re, sys
name, data, log = sys.argv[1], json.load(open(sys.argv[2])), open(sys.argv[3]).read()
collected = int(re.search(r"Collected : (\d+)", log).group(1))
runs = [b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
if len(runs) != 1:
    sys.exit(f"{name}: FAILED, {len(runs)} benchmarks matched instead of one")
b = runs[0]
if b.get("error_occurred"):
    sys.exit(f"{name}: FAILED, {b.get('error_message', 'an error')}")
calls = b.get("measured_calls", 0)
if not calls:
    sys.exit(f"{name}: FAILED, the benchmark does not report its measured calls")
skip = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
        "measured_calls"}
counters = " ".join(f"{k}={v:g}" for k, v in b.items() if k not in skip and isinstance(v, (int, float)))
per = collected / calls
figure = f"{per / 1e6:.2f} M" if per >= 1e5 else f"{per / 1e3:.1f} K"
print(f"{name}: {figure} instructions per call ({calls:g}); {counters}")
EOF
}

# whole NAME ARGS...: instructions of a whole run of the game binary (loader and exit included).
whole() {
  local name=$1
  shift
  wanted "$name" || return 0
  mkdir -p "$work/data"
  if ! valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$game" --data-dir "$work/data" "$@" \
    >/dev/null 2>"$work/log"; then
    echo "$name: the run failed" >&2
    failed=1
  fi
  local n
  n=$(grep -o "Collected : [0-9]*" "$work/log" | grep -o "[0-9]*$")
  python3 -c "print(f'$name: {$n / 1e6:.1f} M instructions, the whole process')"
  rm -rf "$work/data"
}

# writes NAME ARGS...: files written and fsyncs of a start and quit of the game, on a folder
# a start has used before (nothing changed since).
writes() {
  local name=$1
  shift
  wanted "$name" || return 0
  mkdir -p "$work/data"
  "$game" --data-dir "$work/data" "$@" >/dev/null 2>&1 || true
  strace -f -qq -e trace=openat,rename,renameat,renameat2,fsync,fdatasync -o "$work/trace" \
    "$game" --data-dir "$work/data" "$@" >/dev/null 2>&1 || true
  local files syncs
  files=$(grep -c -E "openat\(.*\"$work/data/[^\"]*\", [^)]*O_(WRONLY|RDWR)[^)]*O_CREAT" "$work/trace" || true)
  files=$((files - $(grep -c -E "openat\(.*instance\.lock" "$work/trace" || true)))
  syncs=$(grep -c -E "f(data)?sync\(" "$work/trace" || true)
  echo "$name: $files files written, $syncs fsyncs"
  rm -rf "$work/data"
}

echo "== start"
row "start to the first menu frame, 540x960" "$bench/bench_startup" BM_StartToMenuFrame MeasuredStart
row "start into --level 3,1, 1080x1920" "$bench/bench_startup" BM_StartToLevelFrame MeasuredStart
whole "whole process: waarligt --headless --frames 1 (menu, 540x960)" --headless --frames 1 --size 540x960
whole "whole process: waarligt --headless --frames 1 --level 3,1 (1080x1920)" --headless --frames 1 \
  --level 3,1 --size 1080x1920

echo "== frames in play, software renderer, the whole frame (world 2 level 1 unless said; 16 star bursts)"
row "1080x1920, the camera's own long move" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:1080/h:1920/moving:1/' MeasuredFrame
row "1080x1920, camera still" "$bench/bench_game_frame" 'BM_GameFrameSdl/w:1080/h:1920/moving:0/' MeasuredFrame
row "1080x1920, pinch to 3x in 0.5 s" "$bench/bench_game_frame" \
  'BM_GameFrameSdl/w:1080/h:1920/moving:2/' MeasuredFrame
row "540x960, the camera's own long move" "$bench/bench_game_frame" 'BM_GameFrameSdl/w:540/h:960/moving:1/' \
  MeasuredFrame
for world in 3 11; do
  row "1080x1920, world $world level 1, the camera's own long move" "$bench/bench_game_frame" \
    "BM_PanFrameSdl/world:$world/" MeasuredFrame
done
for world in $(seq 1 15); do
  row "1080x1920, world $world level 1, pan of 1600 px in 2 s" "$bench/bench_game_frame" \
    "BM_EvenPanFrameSdl/world:$world/" MeasuredFrame
done
row "1080x1920, fly level 2,5 in flight" "$bench/bench_game_frame" 'BM_FlyFrameSdl/' MeasuredFrame

echo "== update + draw list (recording renderer)"
row "update + draw list, camera moving" "$bench/bench_game_frame" 'BM_GameFrame/' MeasuredFrame
row "update + draw list, camera still" "$bench/bench_game_frame" 'BM_GameFrameCameraStill/' MeasuredFrame
row "update + draw list, fly level in flight" "$bench/bench_game_frame" 'BM_FlyFrame/' MeasuredFrame

echo "== idle (frames on demand)"
row "idle menu, per turn of the loop" "$bench/bench_idle" BM_IdleMenu MeasuredTurn
row "idle welcome panel, per turn of the loop" "$bench/bench_idle" BM_IdleWelcomePanel MeasuredTurn
row "idle fly level welcome panel, per turn of the loop" "$bench/bench_idle" BM_IdleFlyWelcomePanel MeasuredTurn

echo "== writes of a start and quit with nothing changed (the second start on a folder)"
writes "writes, menu (headless, 30 frames)" --headless --frames 30
writes "writes, level 2,1 (headless, 30 frames)" --headless --frames 30 --level 2,1

echo "== the real binary in a window (Xvfb: no GPU, so the software renderer)"
if ! wanted "window"; then
  :
elif command -v xvfb-run >/dev/null; then
  WL_GAME=$game WL_WORK=$work xvfb-run -a -s "-screen 0 1200x2000x24" bash -c '
    for size in 540x960 1080x1920; do
      for args in "" "--level 2,1" "--level 2,5"; do
        data=$(mktemp -d "$WL_WORK/window-XXXXXX")
        $WL_GAME --data-dir "$data" --size $size $args >/dev/null 2>&1 &
        pid=$!
        sleep 5
        t0=$(awk "{print \$14+\$15}" /proc/$pid/stat)
        sleep 10
        t1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
        peak=$(awk "/VmHWM/{print \$2}" /proc/$pid/status)
        kill -TERM $pid; wait $pid || true
        ticks=$(getconf CLK_TCK)
        echo "window ${args:-menu}, $size, idle 10 s: processor $(( (t1 - t0) * 1000 / (10 * ticks) ))/1000 of a core, peak memory $(( peak / 1024 )) MB"
      done
    done'
else
  echo "(no xvfb-run)"
fi
exit $failed
