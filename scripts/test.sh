#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (the game, the window
# tests, the build and install checks), then the checking build (clang with AddressSanitizer and
# UndefinedBehaviorSanitizer: the core tests, a short soak of the simulator and a short fuzzing run
# of the file readers), and a kill test of saving. The core tests run once, in the checking build.
# Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DHARUKAZE_WERROR=ON -DHARUKAZE_CORE_TESTS=OFF
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)")

# The core tests under the sanitizers, in one process: a sanitized process is slow to start, and
# the build's other tests (the include check) have run in build/ already.
HARUKAZE_WERROR=ON bash scripts/checks-build.sh
build-san/bin/core_tests --gtest_brief=1

# Long play under the sanitizers with the weekly state checks, and saving killed half-way.
bash scripts/soak.sh 50 1 2
bash scripts/killtest.sh 30

# A short fuzzing run of the file readers.
HARUKAZE_WERROR=ON bash scripts/fuzz.sh 60
