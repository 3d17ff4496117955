#!/usr/bin/env bash
# Kill test of saving: the simulator loads a game of ten years, plays a week and saves over the
# same slot, and is killed (SIGKILL) at a random moment of that, again and again. After every kill
# the slot must load and hold either the game before that save or the game after it, never
# anything else; a temporary file left by a kill must be gone after the next save.
#   scripts/killtest.sh [KILLS] [BUILD_DIR]     (default: 500 kills, build/)
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-500}"
sim="${2:-build}/bin/harukaze-sim"
[ -x "$sim" ] || { echo "no simulator at $sim: build first" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
slot="$work/slot.PK2"

"$sim" --seed 15 --autoplay --years 10 --save "$slot" >/dev/null
save_week() { "$sim" --seed 15 --load "$1" --autoplay --weeks 1 --save "$2" >/dev/null 2>&1; }

# How long one load, week and save takes: kills fall anywhere in that time and a little beyond.
cp "$slot" "$work/probe.PK2"
t0=$(date +%s%N); save_week "$work/probe.PK2" "$work/probe.PK2"; t1=$(date +%s%N)
span_us=$(( (t1 - t0) / 1000 * 12 / 10 + 1 ))

old=0 new=0 torn=0
for ((i = 1; i <= kills; i++)); do
  cp "$slot" "$work/before.PK2"
  cp "$slot" "$work/expected.PK2"
  save_week "$work/expected.PK2" "$work/expected.PK2"  # the same week uninterrupted
  # The simulator itself in the background, not a shell function: a kill of the function's subshell
  # would leave the simulator running on and saving over the slot during the next round.
  "$sim" --seed 15 --load "$slot" --autoplay --weeks 1 --save "$slot" >/dev/null 2>&1 &
  pid=$!
  delay_us=$(( (RANDOM * 32768 + RANDOM) % span_us ))
  sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$slot" "$work/before.PK2"; then
    old=$((old + 1))
  elif cmp -s "$slot" "$work/expected.PK2"; then
    new=$((new + 1))
  else
    torn=$((torn + 1))
    cp "$slot" "$work/../killtest-damaged-$i.PK2" 2>/dev/null || true
    echo "kill $i: the slot is neither the old nor the new game" >&2
  fi
  if ! "$sim" --load "$slot" --frames 0 >/dev/null 2>&1; then
    echo "kill $i: the slot does not load" >&2
    torn=$((torn + 1))
  fi
done

# A temporary file a kill may have left is replaced and renamed by the next whole save.
save_week "$slot" "$slot"
if [ -e "$slot.tmp" ]; then echo "a stale temporary file survived a whole save" >&2; torn=$((torn + 1)); fi

echo "killtest: $kills kills, slot kept the old game $old times, the new game $new times, damaged $torn times"
[ "$torn" -eq 0 ]
