#!/usr/bin/env bash
# The long runs of the stress tests (tests/stress/), under AddressSanitizer and
# UndefinedBehaviorSanitizer in the sanitizer build (build-asan/, as ./test --sanitize):
#   tools/soak.sh [KILLS] [FRAMES] [SEED] [EDIT_KILLS]
# KILLS (default 150): the game killed at random moments while it finishes levels, the store
# checked after each kill; EDIT_KILLS (default 50) likewise in edit mode while it confirms new
# places. FRAMES (default 100000): the monkey's random input across every scene. Each prints
# one summary line; the exit code is 0 when all pass.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-150}
frames=${2:-100000}
seed=${3:-1}
edit_kills=${4:-50}
build=build-asan
jobs=${WL_JOBS:-$(nproc 2>/dev/null || echo 2)}
[[ $jobs -gt 6 ]] && jobs=6
cmake -S . -B "$build" -G Ninja -DWL_SANITIZE=ON -DWL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DWL_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target crash_test monkey_soak
export WL_TEST_ASSETS=$PWD/assets
status=0
"$build/tests/stress/crash_test" --kills "$kills" --edit-kills "$edit_kills" --seed "$seed" || status=1
/usr/bin/time -f "monkey soak: %e s, peak RSS %M KB (with the sanitizers' own memory)" \
  "$build/tests/stress/monkey_soak" --frames "$frames" --seed "$seed" || status=1
exit $status
