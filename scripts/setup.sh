#!/usr/bin/env bash
# Installs what KALV needs on a Debian machine (when missing) and builds it.
# Usage: setup.sh [BUILD_FOLDER [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation poppler-utils ccache xvfb openbox x11-utils clang-format python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The build folder (default: build, the plain program) and any further CMake options.
folder="${1:-build}"
shift $(( $# > 0 ? 1 : 0 ))
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$folder" -j "$(nproc)"
