#!/usr/bin/env bash
# The real game binary in a virtual X display, played with keys alone (xdotool key, no
# mouse): Tab and Enter from the main menu into the carousel, Right to world 2, Enter into
# its level menu, Tab to its multiple-choice level, Enter to start, keys 1 to 4 for every
# answer (the first one wrong on purpose), Tab to the end panel's "Menu" and Enter back to
# the level menu, Escape back to the main menu and Escape to quit. The game reports the
# focused button and the right answer's key on stdout (WL_PROBE). Passes when every step
# shows up and the game exits 0 without errors.
#   tests/e2e/keyboard_play.sh path/to/waarligt
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"

start_game --seed 7 --fixed-dt 0.0166667 --size 540x960 --data-dir "$work/data" --screenshot "$work/last.png"

key() {  # later awaits see only what comes after it
  mark=$(wc -l <"$work/out")
  xdotool key --window "$win" "$1"
  sleep 0.15
}
# Tabs until the focus is on the button named $1 (a lap of 30 at most).
tab_to() {
  for ((n = 0; n < 30; n++)); do
    [[ "$(grep '^probe focus ' "$work/out" | tail -1)" == "probe focus $1" ]] && return 0
    key Tab
    sleep 0.15
  done
  fail "no focus on $1 by Tab; last: $(grep '^probe focus ' "$work/out" | tail -1)"
}

# The right answer's key of the next question after the mark, or the end: $probe_line.
await_next_question() {
  for ((i = 0; i < 300; i++)); do
    probe_line=$(tail -n +"$((mark + 1))" "$work/out" | grep -E '^probe (answer .* [1-4]$|finished)' | tail -1 || true)
    [[ -n "$probe_line" ]] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the game ended in the level"
    sleep 0.1
  done
  fail "no question nor the end within 30 s"
}

await "probe button Speel " 30
key Tab
await "probe focus Speel" 10
key Return
await "probe world 1" 20  # a first start: the carousel at world 1
key Right
await "probe world 2" 20
key Return
await "probe button Level2,2 " 30
tab_to "Level2,2"
key Return
await "probe start" 40
key Return
answers=0
for ((q = 0; q < 40; q++)); do
  # The next question (or the end) after the mark.
  await_next_question
  [[ "$probe_line" == "probe finished" ]] && break
  right=${probe_line##* }
  if [[ $answers -eq 0 ]]; then
    key $((right % 4 + 1))
    await "probe feedback" 5
    [[ "$probe_line" != "probe feedback Goed." ]] || fail "a wrong key was taken as right"
  fi
  key "$right"
  await "probe feedback" 5
  [[ "$probe_line" == "probe feedback Goed." ]] || fail "key $right gave '$probe_line'"
  answers=$((answers + 1))
done
[[ $answers -gt 3 ]] || fail "only $answers answers"
echo "world 2, level 2: $answers answers by keys 1-4"
await_last "probe focus NextButton" 10 >/dev/null
tab_to FinishedMenuButton
key Return
await "probe button Level2,1 " 30
key Escape
await "probe world 2" 20
key Escape
await "probe button Speel " 20
echo "back in the main menu"
key Escape
await_quit keyboard-last.png
echo "PASS: keys alone from the main menu through a multiple-choice level and back; Escape quit with 0"
