#!/usr/bin/env bash
# Minimal puzzles from nothing at 25x25 and above, two builds side by side:
# `random-grid --batch --seed S` then `reduce-sat --batch --seed S --jobs 1`,
# the grid of each seed reduced by the base build and by this one in turn
# (alternating, so that both see the same load), one job each. Run it with a
# build of a commit before a change to the reduction (git worktree add
# /tmp/base COMMIT; build it there).
#
#   bench/reduce_sat_large.sh BASE_BUILD [BUILD_DIR] [BOX_SIDES] [SEEDS]
#
# BOX_SIDES defaults to "5" (25x25), SEEDS to "1 2 3". One row per grid: the
# wall and CPU seconds of each build, the ratio, the givens left, and whether
# both lines are the same (they must be: the same visiting order and the same
# verdicts). A run stops at QUILLION_BENCH_TIMEOUT seconds (default 900).
set -euo pipefail

base="${1:?usage: bench/reduce_sat_large.sh BASE_BUILD [BUILD_DIR] [BOX_SIDES] [SEEDS]}"
build="${2:-build}"
sides="${3:-5}"
seeds="${4:-1 2 3}"
timeout="${QUILLION_BENCH_TIMEOUT:-900}"
old="$(cd "$base" && pwd)/cli/quillion-cli"
new="$(cd "$build" && pwd)/cli/quillion-cli"
for cli in "$old" "$new"; do
  [ -x "$cli" ] || { echo "reduce_sat_large: no $cli" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-8s %5s %12s %12s %12s %12s %7s %7s  %s\n' grid seed "base wall" "base cpu" "this wall" "this cpu" ratio givens lines

# timed NAME CLI BOX SEED: reduces $work/grid.txt; leaves "wall cpu" in $work/NAME.time.
timed() {
  local name=$1 cli=$2 box=$3 seed=$4 status=0
  /usr/bin/time -f "%e %U %S" -o "$work/$name.time" timeout "$timeout" \
    "$cli" reduce-sat --batch --box "$box" --seed "$seed" --jobs 1 "$work/grid.txt" >"$work/$name.txt" || status=$?
  [ "$status" -eq 0 ] || echo "$name: exit $status" >"$work/$name.txt"
}

for side in $sides; do
  box="${side}x${side}"
  for seed in $seeds; do
    "$new" random-grid --batch --box "$box" --seed "$seed" >"$work/grid.txt"
    timed base "$old" "$box" "$seed"
    timed this "$new" "$box" "$seed"
    read -r bw bu bs < <(tail -1 "$work/base.time")
    read -r tw tu ts < <(tail -1 "$work/this.time")
    same=$(cmp -s "$work/base.txt" "$work/this.txt" && echo same || echo DIFFERENT)
    printf '%-8s %5s %12.2f %12.2f %12.2f %12.2f %6.2fx %7s  %s\n' "$((side * side))x$((side * side))" "$seed" \
      "$bw" "$(echo "$bu + $bs" | bc -l)" "$tw" "$(echo "$tu + $ts" | bc -l)" "$(echo "$bw / $tw" | bc -l)" \
      "$(cut -f1 "$work/this.txt")" "$same"
  done
done
