#!/usr/bin/env bash
# How long building takes from a clean clone: clones the committed HEAD (or REF) into a fresh
# folder for each command, times the play command's build and the whole test command there, and
# sums the compiler's and linker's CPU-seconds per CMake target and per build folder.
#   scripts/buildtime.sh [REF]          (default: HEAD; the packages must be installed already)
# Settings by environment: STAGES="play test" (which commands to time), KEEP=1 keeps the clone,
# BUILDTIME_WRAP=ccache runs every compile through that wrapper (to warm a cache while measuring).
# The per-target figures come from a compiler launcher that records the CPU time of each compile
# and link; custom steps (the asset generator, moc, rcc) show only in the wall-clock minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
ref="${1:-HEAD}"
read -r -a stages <<<"${STAGES:-play test}"
work="$(mktemp -d)"
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT

# The launcher runs the compiler or linker and appends "CPU-seconds output-file" to the log.
log="$work/cpu.log"
launcher="$work/launcher.sh"
cat >"$launcher" <<EOF
#!/usr/bin/env bash
out=""
prev=""
for a in "\$@"; do [ "\$prev" = -o ] && out="\$a"; prev="\$a"; done
TIMEFORMAT="%U %S"
{ t=\$( { time ${BUILDTIME_WRAP:-} "\$@" 2>&3 >&4; } 2>&1 ); } 3>&2 4>&1
status=\$?
echo "\$t \$PWD/\$out" >>"$log"
exit \$status
EOF
chmod +x "$launcher"
export CMAKE_CXX_COMPILER_LAUNCHER="$launcher" CMAKE_CXX_LINKER_LAUNCHER="$launcher"

echo "measuring $(git log -1 --format='%h %s' "$ref") on $(nproc) cores"
for stage in "${stages[@]}"; do
  # Each command from a clean clone of its own.
  clone="$work/clone-$stage"
  git clone -q --no-local . "$clone"
  git -C "$clone" checkout -q "$ref"
  case "$stage" in
    # What the play command builds (older trees built everything).
    play) cmd=(bash scripts/build.sh); grep -q -- --game "$clone/scripts/play.sh" && cmd+=(--game) ;;
    test) cmd=(bash scripts/test.sh) ;;
    *) echo "unknown stage $stage" >&2; exit 2 ;;
  esac
  : >"$log"
  start=$(date +%s)
  (cd "$clone" && "${cmd[@]}" >"$work/$stage.out" 2>&1) || {
    echo "$stage failed, see $work/$stage.out" >&2; KEEP=1; trap - EXIT; exit 1; }
  wall=$(( $(date +%s) - start ))
  printf '%s command: %d min %02d s wall clock\n' "$stage" $((wall / 60)) $((wall % 60))
  # Targets from the object paths (CMakeFiles/<target>.dir/...) or, for links, the program's name;
  # build folders from the path below the clone.
  awk -v root="$clone/" '
    $3 ~ /CMakeScratch/ { next }  # compiler probes of the configure step
    { cpu = $1 + $2; path = $3; sub(root, "", path)
      dir = path; sub("/.*", "", dir)
      target = path
      if (match(path, /CMakeFiles\/[^\/]+\.dir\//)) target = substr(path, RSTART + 11, RLENGTH - 16)
      else { sub(".*/", "", target); target = target " (link)" }
      bytarget[dir "  " target] += cpu; bydir[dir] += cpu; total += cpu }
    END {
      for (k in bytarget) printf "%9.1f CPU-s  %s\n", bytarget[k], k | "sort -rn"
      close("sort -rn")
      for (d in bydir) printf "%9.1f CPU-s  %s (all targets)\n", bydir[d], d
      printf "%9.1f CPU-s  compiling and linking in all\n", total }' "$log"
done
