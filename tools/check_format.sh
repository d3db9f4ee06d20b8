#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of ours differs from what clang-format makes of it
# with the repository's .clang-format. `tools/check_format.sh --fix` formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
list() { find src tests bench tools -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0; }
jobs=${WL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [[ "${1:-}" == "--fix" ]]; then
  list | xargs -0 -P "$jobs" -n 16 clang-format -i
  exit 0
fi
# clang-format names each file and line it would change; one line per file is enough here.
bad=$(list | xargs -0 -P "$jobs" -n 16 clang-format --dry-run -Werror 2>&1 >/dev/null |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [[ -n "$bad" ]]; then
  sed 's/$/: differs from clang-format (tools\/check_format.sh --fix)/; s/^/format: /' <<<"$bad"
  exit 1
fi
