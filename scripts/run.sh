#!/usr/bin/env bash
# Installs, builds and starts KALV in the folder given (default: the current one).
set -euo pipefail
here="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
folder="${1:-$here}"
mkdir -p "$folder"
cd "$folder"
exec "$root/build/kalv"
