#!/usr/bin/env bash
# Soak run: the simulator built with AddressSanitizer and UndefinedBehaviorSanitizer plays many game
# years with the scripted player on several seeds, checking the state's invariants every week.
#   scripts/soak.sh [YEARS] [SEEDS...]      (default: 200 years on seeds 1 to 5)
# Prints, per seed, how many years the company lasted and how long the run took; fails when a check
# breaks or a sanitizer reports.
set -euo pipefail
cd "$(dirname "$0")/.."
years="${1:-200}"
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4 5)

bash scripts/checks-build.sh harukaze-sim

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-san/soak
status=0
for seed in "${seeds[@]}"; do
  log="build-san/soak/seed$seed.log"
  start=$(date +%s)
  if build-san/bin/harukaze-sim --seed "$seed" --autoplay --check --report --years "$years" >"$log" 2>&1; then
    result=passed
  else
    result="FAILED (see $log)"
    status=1
  fi
  last=$(tail -n 1 "$log")
  lasted=$(grep -cE '^[0-9]+年' "$log" || true)
  ended=$(grep -q '^game ended' "$log" && echo "bankrupt after $lasted years" || echo "alive after $lasted years")
  echo "seed $seed: $result, $ended, $(( $(date +%s) - start ))s: $last"
done
exit $status
