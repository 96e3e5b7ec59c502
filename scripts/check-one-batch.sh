#!/usr/bin/env bash
# Compiles every library and program with all its sources in one unity
# batch, syntax only (KALV_UNITY_BATCH=0, KALV_SYNTAX_ONLY), in a build
# folder of its own. Under the unity build two files that clash fail only
# when they share a batch, and the batches of 16 shift as files come and
# go; scripts/check-unity.py finds the clashes a pattern can show, this
# finds the rest: a function of kalv and one of a sub-namespace with the
# same name and arguments (argument-dependent lookup finds both), a header
# constant copied into a .cpp, a name one file's `using` makes ambiguous in
# a later one. scripts/test.sh runs it; no object is written, so it costs a
# parse of each target, not a build.
#   scripts/check-one-batch.sh [BUILD_FOLDER]   (default build-onebatch)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/build-onebatch}"
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALV_SANITIZE=OFF -DKALV_BENCH=OFF \
  -DKALV_UNITY=ON -DKALV_UNITY_BATCH=0 -DKALV_SYNTAX_ONLY=ON >/dev/null
# The object files only: with -fsyntax-only there is nothing to link.
mapfile -t objects < <(ninja -C "$folder" -t targets all | sed -n 's/^\(.*\.o\): .*$/\1/p')
if ! ninja -C "$folder" --quiet -k 0 "${objects[@]}"; then
  echo "check-one-batch: a library or program does not compile as one unity batch (see above)" >&2
  exit 1
fi
echo "check-one-batch: every library and program compiles as one unity batch"
