#!/usr/bin/env bash
# The checking build in build-san/: clang with AddressSanitizer and UndefinedBehaviorSanitizer, the
# libFuzzer coverage hooks compiled into the core (libFuzzer's own main is linked only into the
# fuzz targets), no windows. The core tests, the soak and the fuzz targets all come from this one
# build, so the core is compiled once for all three.
#   scripts/checks-build.sh [TARGET...]      (default: everything)
# HARUKAZE_WERROR=OFF in the environment lets warnings pass (CI treats them as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1: the tests, the soak and the fuzzing all run at a useful speed and it still compiles fast.
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DHARUKAZE_GUI=OFF -DHARUKAZE_BENCH=OFF -DHARUKAZE_SANITIZE=ON -DHARUKAZE_FUZZ=ON -DHARUKAZE_UNITY=OFF \
  -DHARUKAZE_WERROR="${HARUKAZE_WERROR:-ON}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build-san -j"$(nproc)" "${targets[@]}"
