#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp: the save reader, which plays a loaded game on, and the
# ranking-file reader) with clang, the core library instrumented too, and runs each in turn for
# the given number of seconds (default 60) from its seed corpus in fuzz/corpus/<target>/.
# Fails when a target finds a crash, a hang, a leak or undefined behaviour; the input that did it
# is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

# HARUKAZE_WERROR=ON in the environment (as CI sets it) treats warnings as errors.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHARUKAZE_FUZZ=ON -DHARUKAZE_GUI=OFF -DHARUKAZE_BENCH=OFF -DHARUKAZE_WERROR="${HARUKAZE_WERROR:-OFF}" >/dev/null

targets=()
for src in fuzz/*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
cmake --build build-fuzz -j2 --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
for t in "${targets[@]}"; do
  # New inputs go to a working corpus in the build folder; the seeds in the repository stay as they are.
  work="build-fuzz/corpus/$t"
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  # A save of decades of play is some hundred kilobytes; the ranking file is seven short lines.
  max_len=1048576
  [ "$t" = ranking_reader_fuzz ] && max_len=4096
  echo "fuzzing $t for ${seconds}s"
  "build-fuzz/bin/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$t-" "$work" "${seeds[@]}"
done
echo "fuzzing finished without a finding"
