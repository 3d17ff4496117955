#!/usr/bin/env bash
# Configures build/ and builds it (executables in build/bin): everything, or with --game only the
# game itself (the core, the windows, the pictures and sounds), as the play command does.
#   scripts/build.sh [--game] [CMAKE_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = --game ]; then
  targets=(--target harukaze)
  shift
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)" "${targets[@]}"
