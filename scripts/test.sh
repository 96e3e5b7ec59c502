#!/usr/bin/env bash
# Installs, builds and runs every test (headless).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The include rules of src/ first: engine and screens apart, no cycle
# between the subsystem folders (scripts/check-includes.sh).
"$root/scripts/check-includes.sh"
# The tests run under AddressSanitizer and UndefinedBehaviorSanitizer, built
# in a folder of their own; the program of scripts/run.sh stays a plain build.
"$root/scripts/setup.sh" build-san -DKALV_SANITIZE=ON -DKALV_BENCH=OFF
# The layout of the sources (.clang-format) and the rules of the unity build
# (scripts/check-unity.py: no `using namespace` at namespace scope, no
# file-local name that two files of one library share); clang-format and
# python3 are among the packages setup.sh installs.
"$root/scripts/check-format.sh"
python3 "$root/scripts/check-unity.py"
# What a pattern cannot see (a name argument-dependent lookup finds in two
# namespaces, a header constant copied into a file, ...) fails only when the
# two files share a batch: every library and program is compiled once more as
# a single batch, syntax only, in build-onebatch (scripts/check-one-batch.sh).
"$root/scripts/check-one-batch.sh"
cd "$root/build-san"
export ASAN_OPTIONS="abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
QT_QPA_PLATFORM=offscreen "$root/scripts/with-desktop.sh" ctest --output-on-failure -j "$(nproc)"
