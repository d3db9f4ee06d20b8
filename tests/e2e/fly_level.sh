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
size=${WL_E2E_SIZE:-540x960}
width=${size%x*}
height=${size#*x}
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"
release_mouse() { xdotool mouseup 1 2>/dev/null || true; }
trap 'release_mouse; e2e_cleanup' EXIT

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
  start_game --level 2,5 --seed 7 --fixed-dt 0.0166667 --size "$size" --data-dir "$work/data-$mode" --screenshot "$shot"

  read -r _ _ x y < <(await_last "probe start" 20)
  click "$x" "$y"
  read -r _ _ name x y < <(await_last "probe ask" 30)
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
  stop_game
  [[ -s "$shot" ]] || fail "no screenshot $shot"
}

play look "$work/flying.png"
grep -q "^probe score" "$work/out" && fail "a place counted before the helicopter flew there"

play reach "$work/reached.png"
grep -q "^probe feedback Goed.$" "$work/out" || fail "no 'Goed.' for the place reached"
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
cmp -s "$work/flying.png" "$work/reached.png" && fail "the screenshots while flying and at the place are the same"

check_screenshots flying reached
echo "PASS: $name reached by mouse drag"
