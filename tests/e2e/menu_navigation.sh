#!/usr/bin/env bash
# The real game binary in a virtual X display, driven by mouse from the main menu: the
# world carousel turned to world 9 with its arrow, world 9's level menu, level 1 started
# and its play begun, then back by the pause panel to the level menu, the carousel and the
# main menu, where Escape quits. The game reports where its buttons are on stdout
# (WL_PROBE). Passes when every step shows up and the game exits 0 without errors.
#   tests/e2e/menu_navigation.sh path/to/waarligt
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"

start_game --seed 7 --fixed-dt 0.0166667 --size 540x960 --data-dir "$work/data" --screenshot "$work/last.png"

click_button Speel
await "probe world 1" 20  # a first start: the carousel at world 1
for world in 2 3 4 5 6 7 8 9; do
  click_button WorldNext
  await "probe world $world" 20
done
click_button World9
click_button "Level9,1" 30
await "probe start" 40
read -r _ _ x y <<<"$probe_line"
click "$x" "$y"
await "probe ask" 30
echo "playing world 9, level 1: ${probe_line#probe ask }"

click_button PauseButton
click_button PauseMenuButton
click_button LevelBack 30
await "probe world 9" 20
click_button WorldBack
await "probe button Speel " 20
echo "back in the main menu"

xdotool mousemove --window "$win" 270 20
sleep 0.2
xdotool key Escape
await_quit menu-last.png
echo "PASS: main menu, world 9, level 9,1 and back; Escape quit with 0"
