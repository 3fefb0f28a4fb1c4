#!/bin/bash
# Configures (once) and builds into the folder given as $1 (default: build), with extra CMake options after it.
# Usage: scripts/build.sh [--target NAME] [build folder] [extra CMake options...]
# Without --target every target is built (the application, tests, benchmarks, fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2")
  shift 2
fi
dir="${1:-build}"
shift || true
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" "${target[@]}" -j "$(nproc)"
