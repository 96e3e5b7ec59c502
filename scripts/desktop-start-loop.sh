#!/usr/bin/env bash
# Checks by hand that scripts/with-desktop.sh starts its desktop every time:
# starts it N times (default 200), P at a time (default 4), each running
# `true`, and prints how many succeeded. Not part of the test suite.
#   scripts/desktop-start-loop.sh [N [P]]
# On two cores: taskset -c 0,1 scripts/desktop-start-loop.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
total="${1:-200}"
parallel="${2:-4}"
log="$(mktemp -d)"
seq "$total" | xargs -P "$parallel" -I{} sh -c \
  '"$1/scripts/with-desktop.sh" true >"$2/{}.out" 2>&1 && echo ok >"$2/{}.ok" || echo failed >"$2/{}.failed"' \
  _ "$root" "$log"
ok=$(find "$log" -name '*.ok' | wc -l)
echo "with-desktop: $ok of $total starts succeeded ($parallel at a time)"
if [ "$ok" -ne "$total" ]; then
  for f in "$log"/*.failed; do
    echo "--- start ${f##*/}"
    cat "${f%.failed}.out"
  done
  rm -rf "$log"
  exit 1
fi
rm -rf "$log"
