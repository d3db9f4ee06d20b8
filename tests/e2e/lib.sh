# Shared by the end-to-end scripts: the game under a virtual X display, read through its
# probe lines (WL_PROBE) and driven by real mouse clicks and keys (xdotool).
#   source "$(dirname "$0")/lib.sh"; e2e_setup "$0" "$@"
# Sets: bin, work (a temporary folder, removed at exit), keep (WL_E2E_KEEP), DISPLAY (a
# virtual display of E2E_SCREEN, default 1280x1024x24, stopped at exit); starts no game.

e2e_setup() {
  local script=$1
  shift
  bin=${1:?usage: $script path/to/waarligt}
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (Debian packages xvfb, xdotool)"
      exit 77
    fi
  done
  work=$(mktemp -d)
  keep=${WL_E2E_KEEP:-}  # a folder to copy the screenshots into
  pid=
  xvfb=
  mark=0
  trap e2e_cleanup EXIT
  e2e_display "${E2E_SCREEN:-1280x1024x24}"
}

# A virtual X display of this script's own. Xvfb picks a free display number itself
# (-displayfd), so tests that run side by side never share or fight over one.
e2e_display() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for ((i = 0; i < 200; i++)); do
    [[ $(wc -l <"$work/display") -ge 1 ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  [[ $(wc -l <"$work/display") -ge 1 ]] || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
}

e2e_cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/out" ]] && sed 's/^/  stdout: /' "$work/out" | tail -20 >&2
  [[ -f "$work/err" ]] && grep -v '^\[info\]' "$work/err" | sed 's/^/  stderr: /' | tail -20 >&2
  exit 1
}

# Starts the game with the given options, its output in $work/out and $work/err, and waits
# for its window ($win).
start_game() {
  : >"$work/out"
  mark=0
  WL_PROBE=1 "$bin" "$@" >"$work/out" 2>"$work/err" &
  pid=$!
  win=
  for ((i = 0; i < 600; i++)); do
    win=$(xdotool search --name "Waar ligt het" 2>/dev/null | head -1 || true)
    [[ -n "$win" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
  done
  [[ -n "$win" ]] || fail "no game window"
}

# Ends the game by SIGTERM, which it takes as closing the window (the last frame is the
# screenshot); fails when it exits with an error.
stop_game() {
  kill -TERM "$pid"
  wait "$pid" || fail "the game exited with $?"
  pid=
}

# Waits up to $2 seconds for a probe line starting with $1 that came after the mark (the
# end of the output at the last click): the line goes into $probe_line.
await() {
  local prefix=$1 seconds=$2 line
  for ((i = 0; i < seconds * 10; i++)); do
    line=$(tail -n +"$((mark + 1))" "$work/out" | grep -n "^$prefix" | tail -1 || true)
    if [[ -n "$line" ]]; then
      probe_line=${line#*:}
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$prefix'"
    sleep 0.1
  done
  fail "no '$prefix' within $seconds s"
}

# Waits up to $2 seconds for a probe line starting with $1 anywhere in the output (marks do
# not count); prints the last such line. With -F as $3: a line holding the text $1 anywhere.
await_last() {
  local prefix=$1 seconds=$2 how=-G pattern="^$1" line
  if [[ "${3:-}" == -F ]]; then
    how=-F
    pattern=$1
  fi
  for ((i = 0; i < seconds * 10; i++)); do
    line=$(grep "$how" -e "$pattern" "$work/out" | tail -1 || true)
    if [[ -n "$line" ]]; then
      echo "$line"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$prefix'"
    sleep 0.1
  done
  fail "no '$prefix' within $seconds s"
}

click() {  # window-relative point; later awaits see only what comes after it
  mark=$(wc -l <"$work/out")
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# Clicks the button named $1 where the probe last reported it at rest, waiting up to $2
# seconds (20) for it to be there ("probe button" as its latest line, not "probe gone").
click_button() {
  local name=$1 seconds=${2:-20} line x y
  for ((i = 0; i < seconds * 10; i++)); do
    line=$(grep -E "^probe (button|gone) $name( |\$)" "$work/out" | tail -1 || true)
    if [[ "$line" == "probe button $name "* ]]; then
      read -r _ _ _ x y <<<"$line"
      click "$x" "$y"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its button $name"
    sleep 0.1
  done
  fail "no button $name to click within $seconds s"
}

is_png() { [[ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]]; }

# Fails unless each named screenshot ($work/NAME.png) is a PNG; then copies them into $keep
# when that is set.
check_screenshots() {
  local png
  for png in "$@"; do
    is_png "$work/$png.png" || fail "$png.png is no PNG"
  done
  if [[ -n "$keep" ]]; then
    for png in "$@"; do cp "$work/$png.png" "$keep/"; done
  fi
}

# After Escape in the main menu: the game must end by itself with 0, without an error line and
# with its last frame written (copied to $keep/$1 when a keep folder is given).
await_quit() {
  for ((i = 0; i < 100 && $(kill -0 "$pid" 2>/dev/null && echo 1 || echo 0) == 1; i++)); do sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Escape in the main menu did not quit"
  local rc=0
  wait "$pid" || rc=$?
  pid=
  [[ $rc -eq 0 ]] || fail "the game exited with $rc"
  if grep -q '^\[error\]' "$work/err"; then fail "errors in the log"; fi
  is_png "$work/last.png" || fail "no screenshot of the last frame"
  if [[ -n "${keep:-}" ]]; then cp "$work/last.png" "$keep/$1"; fi
}
