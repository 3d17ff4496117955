#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then a sanitizer build
# of the core tests, a short soak of the simulator and a kill test of saving, then a short fuzzing
# run of the file readers. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DHARUKAZE_WERROR=ON
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)")

# The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHARUKAZE_GUI=OFF -DHARUKAZE_BENCH=OFF -DHARUKAZE_SANITIZE=ON -DHARUKAZE_WERROR=ON >/dev/null
cmake --build build-san -j"$(nproc)"
(cd build-san && ctest --output-on-failure -j"$(nproc)")

# Long play under the sanitizers with the weekly state checks, and saving killed half-way.
bash scripts/soak.sh 50 1 2
bash scripts/killtest.sh 30

# A short fuzzing run of the file readers.
if [ -f scripts/fuzz.sh ]; then
  HARUKAZE_WERROR=ON bash scripts/fuzz.sh 60
fi
