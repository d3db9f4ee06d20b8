#!/usr/bin/env bash
# A list of places between the desktop and the browser build, both ways. The real desktop
# binary in a virtual X display makes two places of Friesland in edit mode with the mouse and
# the keys, and shares them ("Lijsten", a name, "Delen"): a file beside its stores and a link.
# The browser build opens both in chromium and gives back the same places at the same points
# (tests/web/share.mjs), then makes a list of its own; the desktop opens that one's link,
# typed into "Lijst openen", adds it and shares it again: the same place at the same point.
# The game reports where to click on stdout (WL_PROBE).
#   tests/e2e/share_list.sh path/to/waarligt SITE_FOLDER path/to/node
set -euo pipefail
source "$(dirname "$0")/lib.sh"
site=${2:?usage: $0 path/to/waarligt SITE_FOLDER path/to/node}
node=${3:?usage: $0 path/to/waarligt SITE_FOLDER path/to/node}
e2e_setup "$0" "$1"
[[ -f "$site/index.html" ]] || { echo "SKIP: no web build in $site: run tools/web/build.sh, as ./test does"; exit 77; }

await_text() { await_last "$1" "$2" -F; }
type_text() {  # into the focused field of the game's window
  xdotool type --window "$win" --delay 8 "$1"
  sleep 0.3
}

start() {  # edit mode on Friesland in data folder $1
  start_game --level 3,1 --edit --seed 7 --size 540x960 --data-dir "$1" --screenshot "$2"
  await_text "probe edit ready" 30 >/dev/null
}

# A new place: searched for, not found, made at the map's focus, moved to a point of the map
# ($2 $3, window points) and confirmed.
make_place() {
  click_button SearchButton
  type_text "$1"
  xdotool key --window "$win" Return
  await "probe selected $1" 5
  click_button PositionButton
  click "$2" "$3"
  await "probe line Nieuwe plaats. Oké?" 5
  click_button ConfirmButton
  await "probe line \"Waar is de plaats $1?\"" 5
}

# The list's places as the game compares them: every member, the points exact.
places() { "$node" -e 'console.log(JSON.stringify(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).places))' "$1"; }

start "$work/d1" "$work/desktop.png"
make_place "De Meerkoet" 250 300
make_place "Oude Haven" 300 360
click_button ListButton
click_button ListTitleField
type_text "Groep 8 De Meerkoet"
click_button ShareButton
await "probe lists 2 plaatsen voor Friesland van 'Groep 8 De Meerkoet'. De lijst staat in / $work/d1/ / lijst-" 5
await "probe link #lijst=" 5
echo "${probe_line#probe link }" >"$work/desktop.link"
cp "$work/d1/lijst-friesland-groep-8-de-meerkoet.json" "$work/desktop.json"
stop_game

"$node" "$(dirname "$0")/../web/share.mjs" "$site" "$work" || fail "the browser's half"

start "$work/d2" "$work/back.png"
click_button ListButton
click_button ListOpenField
type_text "$(cat "$work/browser.link")"
click_button OpenListButton
await "probe lists 1 plaats voor Friesland van 'Uit de browser'. / Toevoegen?" 5
click_button AddListButton
await "probe lists 1 plaats toegevoegd aan Friesland." 5
click_button ShareButton
await "probe lists 1 plaats voor Friesland. De lijst staat in / $work/d2/ / lijst-friesland.json" 5
click_button ExitButton
click_button KeepButton
sleep 0.5
stop_game
[[ "$(places "$work/d2/lijst-friesland.json")" == "$(places "$work/browser.json")" ]] ||
  fail "the desktop has $(places "$work/d2/lijst-friesland.json"), the browser shared $(places "$work/browser.json")"
if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
check_screenshots desktop back
echo "PASS: $(places "$work/desktop.json") to the browser and $(places "$work/browser.json") back"
