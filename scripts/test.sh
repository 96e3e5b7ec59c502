#!/usr/bin/env bash
# Installs, builds and runs every test (headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen "$root/scripts/with-desktop.sh" ctest --output-on-failure -j "$(nproc)"
