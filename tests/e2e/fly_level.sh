#!/usr/bin/env bash
# The real game binary in a virtual X display, flown with a real mouse drag: world 2, level 5
# (the provincial capitals) opens on --level, the start button is clicked, then the left
# button goes down where the asked place shows and stays down, following the place as the
# camera follows the helicopter (the game reports where it is on stdout, WL_PROBE), until the
# helicopter is there. Two runs with the same seed and a fixed step give the screenshots:
# "flying" (half a second after the button went down) and "reached". Passes when the header
# counts the place, the line says "Goed." and both screenshots show a picture.
#   tests/e2e/fly_level.sh path/to/waarligt
# WL_E2E_SIZE=360x640 flies in a smaller window; WL_E2E_KEEP=DIR keeps the screenshots.
set -euo pipefail
bin=${1:?usage: fly_level.sh path/to/waarligt}
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (Debian packages xvfb, xdotool)"
    exit 77
  fi
done

# Everything below talks to the virtual display: run it inside xvfb-run.
if [[ -z "${WL_E2E_INSIDE:-}" ]]; then
  WL_E2E_INSIDE=1 exec timeout 170 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

work=$(mktemp -d)
keep=${WL_E2E_KEEP:-}  # a folder to copy the screenshots into
size=${WL_E2E_SIZE:-540x960}
width=${size%x*}
height=${size#*x}
pid=
cleanup() {
  xdotool mouseup 1 2>/dev/null || true
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/out" ]] && sed 's/^/  stdout: /' "$work/out" | tail -20 >&2
  [[ -f "$work/err" ]] && grep -v '^\[info\]' "$work/err" | sed 's/^/  stderr: /' | tail -20 >&2
  exit 1
}

# Waits up to $2 seconds for a probe line starting with $1; prints the last such line.
await() {
  local prefix=$1 seconds=$2 line
  for ((i = 0; i < seconds * 10; i++)); do
    line=$(grep "^$prefix" "$work/out" | tail -1 || true)
    if [[ -n "$line" ]]; then
      echo "$line"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$prefix'"
    sleep 0.1
  done
  fail "no '$prefix' within $seconds s"
}

# A window point pulled inside the window, clear of its edges.
inside() {
  local x=$1 y=$2
  ((x < 30)) && x=30
  ((x > width - 30)) && x=$((width - 30))
  ((y < 30)) && y=30
  ((y > height - 30)) && y=$((height - 30))
  echo "$x $y"
}

# One run up to the flight; with "reach", on until the place is reached. The run ends by
# SIGTERM, which the game takes as closing the window: the last frame is the screenshot.
play() {
  local mode=$1 shot=$2
  : >"$work/out"
  WL_PROBE=1 "$bin" --level 2,5 --seed 7 --fixed-dt 0.0166667 --size "$size" --data-dir "$work/data-$mode" --screenshot "$shot" \
    >"$work/out" 2>"$work/err" &
  pid=$!
  win=
  for ((i = 0; i < 300; i++)); do
    win=$(xdotool search --name "Waar ligt het" 2>/dev/null | head -1 || true)
    [[ -n "$win" ]] && break
    sleep 0.1
  done
  [[ -n "$win" ]] || fail "no game window"

  read -r _ _ x y < <(await "probe start" 20)
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.2
  xdotool click 1
  read -r _ _ name x y < <(await "probe ask" 30)
  echo "asked: $name at $x,$y"
  read -r x y < <(inside "$x" "$y")
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  if [[ "$mode" == reach ]]; then
    for ((i = 0; i < 600; i++)); do
      grep -q "^probe score 1$" "$work/out" && break
      kill -0 "$pid" 2>/dev/null || fail "the game ended during the flight"
      read -r _ _ _ x y < <(grep "^probe fly" "$work/out" | tail -1)
      read -r x y < <(inside "$x" "$y")
      xdotool mousemove --window "$win" "$x" "$y"
      sleep 0.05
    done
    grep -q "^probe score 1$" "$work/out" || fail "the helicopter did not reach $name"
    sleep 0.3
  else
    sleep 0.5
  fi
  xdotool mouseup 1
  kill -TERM "$pid"
  wait "$pid" || fail "the game exited with $?"
  pid=
  [[ -s "$shot" ]] || fail "no screenshot $shot"
}

play look "$work/flying.png"
grep -q "^probe score" "$work/out" && fail "a place counted before the helicopter flew there"

play reach "$work/reached.png"
grep -q "^probe feedback Goed.$" "$work/out" || fail "no 'Goed.' for the place reached"
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
cmp -s "$work/flying.png" "$work/reached.png" && fail "the screenshots while flying and at the place are the same"

for png in flying reached; do
  [[ "$(head -c 8 "$work/$png.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || fail "$png.png is no PNG"
done
if [[ -n "$keep" ]]; then cp "$work/flying.png" "$work/reached.png" "$keep/"; fi
echo "PASS: $name reached by mouse drag"
