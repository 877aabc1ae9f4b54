#!/usr/bin/env bash
# How the batch commands scale with --jobs, in one run: each workload at
# --jobs 1 and 4 on cores 0-3 and at --jobs 2 on cores 0-1 (taskset), the
# best wall time of ROUNDS rounds (taken in turn, so that a load from other
# programs falls on every job count alike), the speed-up against one job,
# and whether the lines of every --jobs are byte for byte the same:
#   solve --batch       the 17-clue list four times (about 200,000 puzzles)
#   solve --batch       the forum-hardest list 20 times (375 a copy)
#   reduce-sat --batch  random 9x9 grids (random-grid --batch --seed 1)
#   rate --batch        the top1465 list
#   generate            10,000 9x9 Medium and 400 16x16 Easy puzzles, --seed 1
#
#   QUILLION_CORPORA=/path/to/corpora bench/batch_scaling.sh [BUILD_DIR] [ROUNDS]
#
# Without QUILLION_CORPORA the samples of tests/data stand in for the lists.
# Exit 1 when the lines of some --jobs differ.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-build}"
rounds="${2:-3}"
cli="$build/cli/quillion-cli"
[ -x "$cli" ] || { echo "batch_scaling: build quillion-cli first" >&2; exit 2; }
command -v taskset >/dev/null || { echo "batch_scaling: taskset (util-linux) is missing" >&2; exit 2; }
[ "$(taskset -c 0-3 nproc)" = 4 ] || { echo "batch_scaling: needs cores 0-3" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sets="${QUILLION_CORPORA:-}/tdoku_benchmark_sets"
copies() {  # copies N FILE: the puzzle lines of FILE N times
  for _ in $(seq "$1"); do grep -v '^#' "$2"; done
}
if [ -d "$sets" ]; then
  copies 4 "$sets/puzzles2_17_clue.txt" >"$work/17-clue.txt"
  copies 20 "$sets/puzzles6_forum_hardest_1106.txt" >"$work/hardest.txt"
  cp "$sets/puzzles3_magictour_top1465.txt" "$work/top1465.txt"
else
  echo "QUILLION_CORPORA is not set: the samples of tests/data stand in for the lists"
  copies 400 "$here/tests/data/9x9-top1465-sample.txt" >"$work/17-clue.txt"
  copies 40 "$here/tests/data/9x9-top1465-sample.txt" >"$work/hardest.txt"
  copies 4 "$here/tests/data/9x9-top1465-sample.txt" >"$work/top1465.txt"
fi
"$cli" random-grid --batch --count 20000 --seed 1 >"$work/grids.txt"

now() { date +%s%N; }
failures=0
# scale NAME ARGS...: one row of the table.
scale() {
  local name=$1
  shift
  local -A best=()
  for ((round = 0; round < rounds; round++)); do
    for jobs in 1 2 4; do
      local cores=0-3
      [ "$jobs" = 2 ] && cores=0-1
      local start
      start=$(now)
      taskset -c "$cores" "$cli" "$@" --jobs "$jobs" >"$work/out-$jobs.txt" 2>/dev/null || true
      local took=$((($(now) - start) / 1000))
      if [ -z "${best[$jobs]:-}" ] || [ "$took" -lt "${best[$jobs]}" ]; then best[$jobs]=$took; fi
    done
  done
  local same=identical
  if ! cmp -s "$work/out-1.txt" "$work/out-2.txt" || ! cmp -s "$work/out-1.txt" "$work/out-4.txt"; then
    same=DIFFER
    failures=$((failures + 1))
  fi
  printf "%-34s %7d %9.3f %9.3f %6.2fx %9.3f %6.2fx  %s\n" "$name" "$(wc -l <"$work/out-1.txt")" \
    "$(bc -l <<<"${best[1]} / 1000000")" "$(bc -l <<<"${best[2]} / 1000000")" "$(bc -l <<<"${best[1]} / ${best[2]}")" \
    "$(bc -l <<<"${best[4]} / 1000000")" "$(bc -l <<<"${best[1]} / ${best[4]}")" "$same"
}

echo "quillion-cli on $(nproc) cores, best of $rounds rounds; wall seconds"
printf "%-34s %7s %9s %9s %7s %9s %7s  %s\n" "workload" "lines" "jobs 1" "jobs 2" "" "jobs 4" "" "lines by --jobs"
scale "solve --batch, 17-clue x4" solve --batch "$work/17-clue.txt"
scale "solve --batch, forum-hardest x20" solve --batch "$work/hardest.txt"
scale "reduce-sat --batch, 20000 grids" reduce-sat --batch --seed 1 "$work/grids.txt"
scale "rate --batch, top1465" rate --batch "$work/top1465.txt"
scale "generate --level medium, 10000" generate --count 10000 --level medium --seed 1
scale "generate --box 4x4 --level easy, 400" generate --box 4x4 --count 400 --level easy --seed 1
[ "$failures" = 0 ] || { echo "the lines of $failures workloads depend on --jobs"; exit 1; }
