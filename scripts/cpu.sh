#!/usr/bin/env bash
# What a quiet running game costs: starts the built game under Xvfb in its seeded sample game (staff at
# work, the office view, a development desk and the tool window open), lets it warm up, then reads the
# process's own CPU time (utime + stime of /proc/PID/stat) over up to SPAN seconds and its resident memory.
# Each run is a fresh game, measured within its first weeks; the first message or meeting stops the
# game's clock, so the measure ends at the last look (once a second) before such a window opened and
# counts when it lasted MIN_SPAN seconds (a slow machine may reach the first message sooner in time).
#   scripts/cpu.sh [BUILD_DIR]        (default: build; nothing is built)
# Settings by environment: WARM=15 (seconds), SPAN=20 (seconds a measure at most), MIN_SPAN=10, REPEATS=3, SEED=7,
# SCALES="1x 2x" (2x = the グラフィック拡大 setting; 2x-screen = the whole program at
# QT_SCALE_FACTOR=2, for comparison). Goal: 1x at most 2 %, 2x at most 3 % of one core, 80 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
game="$build/bin/harukaze"
warm="${WARM:-15}" span="${SPAN:-20}" min_span="${MIN_SPAN:-10}" repeats="${REPEATS:-3}" seed="${SEED:-7}"
read -r -a scales <<<"${SCALES:-1x 2x}"
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 2; }
hz=$(getconf CLK_TCK)
log=$(mktemp)

xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to the descriptor given.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
now() { date +%s.%N; }
# Top-level windows shown on the display: a running game shows only its main window (the office and
# the desks are its child windows); any other is a modal window, which stops the game's clock.
shown_windows() {
  local id n=0
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ *0x[0-9a-f]+ "/ { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && n=$((n + 1))
  done
  echo "$n"
}

# One measure: a fresh game of the scale, its warm-up, then up to SPAN seconds of its CPU time,
# looked at every second. A modal window stops the game's clock (a message or a meeting waits for
# the player), so the measure ends at the last look before one opened; it counts when it still
# lasted MIN_SPAN seconds.
measure_once() {
  local scale="$1" run="$2" extra=() env=()
  case "$scale" in
    1x) ;;
    2x) extra=(--enlarged) ;;
    2x-screen) env=(QT_SCALE_FACTOR=2) ;;
    *) echo "unknown scale $scale" >&2; return 2 ;;
  esac
  env -u QT_QPA_PLATFORM "${env[@]}" QT_QPA_PLATFORM=xcb "$game" --sample-game "$seed" "${extra[@]}" >"$log" 2>&1 &
  game_pid=$!
  sleep "$warm"
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended:" >&2; cat "$log" >&2; return 1; }
  local t0 c0 t1 c1 k note=""
  if [ "$(shown_windows)" = 1 ]; then
    t0=$(now); c0=$(cpu_ticks "$game_pid")
    t1=$t0; c1=$c0
    for ((k = 0; k < span; ++k)); do
      sleep 1
      local t c
      t=$(now); c=$(cpu_ticks "$game_pid")
      [ "$(shown_windows)" = 1 ] || { note="  (a modal window opened: measured until then)"; break; }
      t1=$t c1=$c
    done
    awk -v a="$t0" -v b="$t1" -v m="$min_span" 'BEGIN { exit !(b - a < m) }' &&
      note="  (a modal window opened within ${min_span} s: not a running game)"
  else
    t0=$(now); c0=$(cpu_ticks "$game_pid"); t1=$t0; c1=$c0
    note="  (a modal window was open after the warm-up: not a running game)"
  fi
  awk -v s="$scale" -v r="$run" -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v rss="$(rss_kb "$game_pid")" \
    -v note="$note" 'BEGIN { d = t1 - t0; printf "%-9s run %d: %5.2f %% of one core over %.1f s, RSS %.1f MB%s\n",
                                    s, r, (d > 0 ? 100 * c / hz / d : 0), d, rss / 1024, note }'
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

start_xvfb
echo "game $game, seed $seed, $repeats runs per scale, each ${span} s after a ${warm} s warm-up, display $DISPLAY"
for scale in "${scales[@]}"; do
  for ((r = 1; r <= repeats; ++r)); do measure_once "$scale" "$r"; done
done
