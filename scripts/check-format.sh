#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says. With --fix,
# lays them out instead.
#   scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror --style=file "${files[@]}"; then
  echo "check-format: the files above are not laid out as .clang-format says (scripts/check-format.sh --fix)" >&2
  exit 1
fi
echo "check-format: every source is laid out as .clang-format says"
