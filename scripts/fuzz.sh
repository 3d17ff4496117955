#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*.cpp: the save reader, which plays a loaded game on, and the
# ranking-file reader) in the checking build (scripts/checks-build.sh: clang, the core library
# instrumented too), and runs each in turn for the given number of seconds (default 60) from its
# seed corpus in fuzz/corpus/<target>/. Fails when a target finds a crash, a hang, a leak or
# undefined behaviour; the input that did it is left in build-san/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

targets=()
for src in fuzz/*.cpp; do
  targets+=("$(basename "$src" .cpp)")
done
bash scripts/checks-build.sh "${targets[@]}"

mkdir -p build-san/artifacts
for t in "${targets[@]}"; do
  # New inputs go to a working corpus in the build folder; the seeds in the repository stay as they are.
  work="build-san/corpus/$t"
  mkdir -p "$work"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds+=("fuzz/corpus/$t")
  # A save of decades of play is some hundred kilobytes; the ranking file is seven short lines.
  max_len=1048576
  [ "$t" = ranking_reader_fuzz ] && max_len=4096
  echo "fuzzing $t for ${seconds}s"
  "build-san/bin/$t" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="build-san/artifacts/$t-" "$work" "${seeds[@]}"
done
echo "fuzzing finished without a finding"
