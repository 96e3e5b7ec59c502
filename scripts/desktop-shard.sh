#!/usr/bin/env bash
# Runs a desktop test program (one shard of it, as GTEST_SHARD_INDEX and
# GTEST_TOTAL_SHARDS say) on a private desktop of its own, so that the shards
# run side by side without sharing a display's active window.
#   scripts/desktop-shard.sh PROGRAM [ARGS...]
# Without DISPLAY (an offscreen run) the program runs as it is and its tests
# skip; without Xvfb and openbox it runs on the DISPLAY given.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
  exec "$(dirname "$0")/with-desktop.sh" "$@"
fi
exec "$@"
