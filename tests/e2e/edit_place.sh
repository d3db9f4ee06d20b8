#!/usr/bin/env bash
# The real game binary in edit mode in a virtual X display, worked with the real mouse:
# Friesland's map opens on --level 3,1 --edit, the padlock is opened with three clicks,
# Wolvega is dragged to a new spot, confirmed with the v and kept through the exit dialog.
# The game then starts again on the same data folder and must show Wolvega where it was
# dropped. The game reports where to click on stdout (WL_PROBE).
#   tests/e2e/edit_place.sh path/to/waarligt
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_setup "$0" "$@"
# The place and button reports are many: a failure shows the rest of the output.
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/out" ]] && sed 's/^/  stdout: /' "$work/out" | grep -v "probe place\|probe button" | tail -20 >&2
  [[ -f "$work/err" ]] && grep -v '^\[info\]' "$work/err" | sed 's/^/  stderr: /' | tail -20 >&2
  exit 1
}

# Waits up to $2 seconds for a probe line holding the text $1; prints the last such line.
await_text() { await_last "$1" "$2" -F; }

# The window point of a button: "X Y".
button() { await_text "probe button $1 " 10 | awk '{print $4, $5}'; }
# The last report of a place: "X Y WX WY" (its name may hold blanks: the numbers come last).
place() { await_text "probe place $1 " 10 | awk '{print $(NF-3), $(NF-2), $(NF-1), $NF}'; }

click_and_wait() {  # window-relative point
  click "$1" "$2"
  sleep 0.3
}

start() {  # the game in edit mode on Friesland, until its edit screen is ready
  start_game --level 3,1 --edit --seed 7 --size 540x960 --data-dir "$work/data" --screenshot "$1"
  await_text "probe edit ready" 30 >/dev/null
}

start "$work/dragged.png"
read -r lx ly < <(button LockButton)
for _ in 1 2 3; do click_and_wait "$lx" "$ly"; done
read -r px py wx0 wy0 < <(place wolvega)
echo "wolvega at $px,$py (world $wx0 $wy0)"
# A slow drag by the mouse, 70 points right and 50 up, in small steps.
xdotool mousemove --window "$win" "$px" "$py"
sleep 0.2
xdotool mousedown 1
for ((s = 1; s <= 14; s++)); do
  xdotool mousemove --window "$win" $((px + 5 * s)) $((py - 50 * s / 14))
  sleep 0.05
done
sleep 0.2
xdotool mouseup 1
sleep 0.3
await_text "probe selected Wolvega" 5 >/dev/null
read -r _ _ wx1 wy1 < <(place wolvega)
[[ "$wx1 $wy1" != "$wx0 $wy0" ]] || fail "Wolvega did not move"
echo "dropped at world $wx1 $wy1"
read -r vx vy < <(button ConfirmButton)
click_and_wait "$vx" "$vy"
await_text "probe line \"Waar is de plaats Wolvega?\"" 5 >/dev/null
read -r ex ey < <(button ExitButton)
click_and_wait "$ex" "$ey"
read -r kx ky < <(button KeepButton)
click_and_wait "$kx" "$ky"
sleep 0.5
stop_game
grep -q "Wolvega" "$work/data/prefs.txt" || fail "the store file holds no Wolvega"

start "$work/again.png"
read -r _ _ wx2 wy2 < <(place wolvega)
[[ "$wx2 $wy2" == "$wx1 $wy1" ]] || fail "after the restart Wolvega is at $wx2 $wy2, not $wx1 $wy1"
stop_game
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
check_screenshots dragged again
echo "PASS: Wolvega dragged from $wx0 $wy0 to $wx1 $wy1 and found there after a restart"
