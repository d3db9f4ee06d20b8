#!/usr/bin/env bash
# The real game binary in a virtual X display, played with real mouse clicks: world 2,
# level 1 opens on --level, the start button is clicked, then the asked place on the map.
# The game reports where to click on stdout (WL_PROBE). Two runs with the same seed and a
# fixed step (game time by frames, whatever the machine's load) give
# the screenshots: before (the question asked) and after (answered right). Passes when the
# answer is judged right, the header counts it and both screenshots show a picture.
#   tests/e2e/play_level.sh path/to/waarligt
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"

# One run up to the question; with "answer", also clicks the right place. The run ends by
# SIGTERM, which the game takes as closing the window: the last frame is the screenshot.
play() {
  local answer=$1 shot=$2
  start_game --level 2,1 --seed 7 --fixed-dt 0.0166667 --size 540x960 --data-dir "$work/data-$answer" --screenshot "$shot"

  await "probe start" 20
  read -r _ _ x y <<<"$probe_line"
  click "$x" "$y"
  await "probe ask" 30
  read -r _ _ name x y <<<"$probe_line"
  echo "asked: $name at $x,$y"
  if [[ "$answer" == answer ]]; then
    click "$x" "$y"
    await "probe feedback" 10
    sleep 0.5
  fi
  stop_game
  [[ -s "$shot" ]] || fail "no screenshot $shot"
}

play look "$work/before.png"
grep -q "^probe feedback" "$work/out" && fail "feedback before any answer"

play answer "$work/after.png"
feedback=$(grep "^probe feedback" "$work/out" | tail -1)
[[ "$feedback" == "probe feedback Goed." ]] || fail "expected the right answer's line, got '$feedback'"
score=$(grep "^probe score" "$work/out" | tail -1)
[[ "$score" =~ ^"probe score 1/"[0-9]+$ ]] || fail "expected the header to count one right answer, got '$score'"
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
cmp -s "$work/before.png" "$work/after.png" && fail "the screenshots before and after the answer are the same"

check_screenshots before after
echo "PASS: $feedback, $score"
