#!/usr/bin/env bash
# The real game binary in a virtual X display plays a whole point-at level with real mouse
# clicks, each exactly at the point the game reports for the asked place (WL_PROBE): world 3,
# level 1, upright phone size. Passes when every answer is taken as right at the first
# click, the header counts them all and the quiz finishes. With WL_E2E_KEEP set to a folder,
# the screenshot of the end is copied there.
#   tests/e2e/play_full_level.sh path/to/waarligt [world,level] [WxH]
set -euo pipefail
level=${2:-3,1}
size=${3:-540x960}
E2E_SCREEN=2048x2048x24
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"

# Waits up to $3 seconds for more than $2 probe lines starting with $1; prints the last.
await_count() {
  local prefix=$1 have=$2 seconds=$3 n
  for ((i = 0; i < seconds * 10; i++)); do
    n=$(grep -c "^$prefix" "$work/out" || true)
    if ((n > have)); then
      grep "^$prefix" "$work/out" | tail -1
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$prefix' number $((have + 1))"
    sleep 0.1
  done
  fail "no '$prefix' number $((have + 1)) within $seconds s"
}

start_game --level "$level" --seed 7 --fixed-dt 0.0166667 --size "$size" --data-dir "$work/data" \
  --screenshot "$work/end.png"

read -r _ _ x y < <(await_count "probe start" 0 20)
click "$x" "$y"
asked=0
while ! grep -q "^probe finished" "$work/out"; do
  # The next question, once the camera rests on it; or the end.
  for ((i = 0; i < 300; i++)); do
    (($(grep -c "^probe ask" "$work/out" || true) > asked)) && break
    grep -q "^probe finished" "$work/out" && break 2
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the play"
    sleep 0.1
  done
  read -r _ _ name x y < <(await_count "probe ask" "$asked" 1)
  asked=$((asked + 1))
  feedback=$(grep -c "^probe feedback" "$work/out" || true)
  click "$x" "$y"
  line=$(await_count "probe feedback" "$feedback" 10)
  [[ "$line" == "probe feedback Goed." ]] || fail "$name clicked at its point $x,$y: '$line'"
  echo "$asked: $name at $x,$y"
  ((asked < 100)) || fail "more than 100 questions"
done
sleep 1.5
stop_game

score=$(grep "^probe score" "$work/out" | tail -1)
[[ "$score" == "probe score $asked/$asked" ]] || fail "expected every one of $asked answers counted, got '$score'"
if grep -q "^probe feedback Nee" "$work/out"; then fail "a click at a place's point was taken for another place"; fi
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
[[ -s "$work/end.png" ]] || fail "no screenshot"
if [[ -n "$keep" ]]; then cp "$work/end.png" "$keep/full-level-end.png"; fi
echo "PASS: $asked questions of level $level, each answered at its point ($score)"
