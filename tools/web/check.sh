#!/usr/bin/env bash
# Web build check: every library of the game and the browser's game itself compile with
# Emscripten (warnings as errors), and a small wasm program runs the pure game code under node.
#   tools/web/check.sh     build build-web/ (tools/web/build.sh), then run build-web/web_smoke.js
# Everything but the desktop backend must build for the browser; this catches code that
# only the desktop compiler accepts before it piles up. The build is the one ./test makes
# and plays in chromium, so CI compiles it once.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_dir=build-web
tools/web/build.sh --werror
source tools/web/common.sh
shim="$PWD/$build_dir/nlohmann"
jobs=${WL_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Headers that no source includes are compiled nowhere else: each gets a syntax check of
# its own, with the libraries' flags.
web_headers=$(cd src && find . -name '*.h' -not -path './engine/platform/*' | sed 's|^\./||' | sort)
included=$(grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' src --include='*.cpp' --include='*.h' |
  sed -E 's/.*"([^"]+)"/\1/' | sort -u)
orphans=$(comm -23 <(printf '%s\n' "$web_headers") <(printf '%s\n' "$included"))
check_header() {
  local out
  out=$(echo "#include \"$1\"" | em++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -x c++ \
    -Isrc -isystem "$WL_JSON_INCLUDE" - 2>&1) && return 0
  printf 'header %s:\n%s\n' "$1" "$(grep -v '^em++: error:' <<<"$out")" >&2
  return 1
}
if [[ -n $orphans ]]; then
  export -f check_header
  export WL_JSON_INCLUDE="$shim/include"
  # shellcheck disable=SC2016  # $1 is expanded by the inner shell
  printf '%s\n' "$orphans" | xargs -P "$jobs" -I{} bash -c 'check_header "$1"' _ {} ||
    { echo "web check: a header that no source includes does not compile with em++" >&2; exit 1; }
fi

# The smoke program exercises the pure game code, linked with nothing but the game's rules
# and the engine's core and store: the rules need no scene, component or backend. node runs
# it as a browser would run the game.
smoke="$build_dir/web_smoke.js"
libs=()
for lib in wl_review wl_share wl_typing wl_exam wl_quiz wl_level wl_edit wl_documents wl_map wl_engine_prefs wl_engine_core; do  # wl_vocabulary: headers only
  # Where CMake builds it now (the library graph names its folder), not an old build's copy.
  folder=$(awk -v name="$lib" '$1 == name { sub(":", "", $2); print $2 }' "$build_dir/wl_libraries.txt")
  libs+=("$build_dir/src/$folder/lib$lib.a")
done
inputs=(tools/web/smoke.cpp "${libs[@]}")
stale=0
for input in "${inputs[@]}"; do [[ $input -nt $smoke ]] && stale=1; done
if [[ $stale -eq 1 || ! -f $smoke ]]; then
  # The libraries hold link-time-optimisation objects; -O0 keeps this link quick.
  em++ -std=c++20 -O0 -flto -Wall -Wextra -Wpedantic -Werror -Isrc -isystem "$shim/include" \
    -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 -o "$smoke" "${inputs[@]}"
fi
built=$(grep -c . "$build_dir/wl_libraries.txt")
echo "web check: $built libraries built with em++, $(grep -c . <<<"$orphans") header(s) no source includes checked"
node "$smoke"
