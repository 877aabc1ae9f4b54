#!/usr/bin/env bash
# A long sweep over the public 9x9 collections: `quillion-cli solve --batch`
# with the solver in this process (a search of the grid first, CaDiCaL when
# the search does not settle the puzzle) against the same command on the
# bundled external solver, line by line. Both must give the same lines; the
# counted test puzzles must get the verdict of their count.
#
#   QUILLION_CORPORA=/path/to/corpora bench/solver_sweep.sh [BUILD_DIR] [MAX_PUZZLES_PER_SET]
#
# Skips (exit 0) without QUILLION_CORPORA. Exit 1 when any line differs.
set -euo pipefail

build="${1:-build}"
limit="${2:-100000}"
cli="$build/cli/quillion-cli"
sat="$build/satsolver/quillion-sat"

if [ -z "${QUILLION_CORPORA:-}" ]; then
  echo "solver_sweep: QUILLION_CORPORA not set, skipped"
  exit 0
fi
[ -x "$cli" ] && [ -x "$sat" ] || { echo "solver_sweep: build quillion-cli and quillion-sat first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
sets=(tdoku_benchmark_sets/puzzles2_17_clue.txt tdoku_benchmark_sets/puzzles3_magictour_top1465.txt
      tdoku_benchmark_sets/puzzles5_forum_hardest_1905_11+.txt tdoku_benchmark_sets/puzzles6_forum_hardest_1106.txt
      tdoku_benchmark_sets/puzzles7_serg_benchmark.txt tdoku_test_puzzles/test_puzzles.txt)
for set in "${sets[@]}"; do
  file="$QUILLION_CORPORA/$set"
  [ -f "$file" ] || { echo "solver_sweep: $set missing, skipped"; continue; }
  # The puzzle of every line: its first 81 characters, comments left out.
  awk -v max="$limit" '!/^#/ && n < max { print substr($0, 1, 81); n++ }' "$file" >"$work/puzzles.txt"
  start=$(date +%s.%N)
  "$cli" solve --batch "$work/puzzles.txt" >"$work/inside.txt" || true
  middle=$(date +%s.%N)
  "$cli" solve --batch --solver "$sat" "$work/puzzles.txt" >"$work/outside.txt" || true
  end=$(date +%s.%N)
  count=$(wc -l <"$work/puzzles.txt")
  differ=$(diff "$work/inside.txt" "$work/outside.txt" | grep -c '^<' || true)
  verdicts=$(cut -f1 "$work/inside.txt" | sort | uniq -c | awk '{printf "%s %s  ", $2, $1}')
  printf '%-55s %7d puzzles  %6.3f / %7.3f ms per puzzle  differing lines: %d  (%s)\n' "$set" "$count" \
    "$(echo "($middle - $start) * 1000 / $count" | bc -l)" "$(echo "($end - $middle) * 1000 / $count" | bc -l)" \
    "$differ" "$verdicts"
  [ "$differ" -eq 0 ] || status=1
  if [ "$set" = tdoku_test_puzzles/test_puzzles.txt ]; then
    # Every count 0, 1 or more against its verdict.
    awk -v max="$limit" '!/^#/ && n < max { split($0, f, ":"); print f[2]; n++ }' "$file" | paste - "$work/inside.txt" | awk -F'\t' '
      { want = $1 == 0 ? "unsolvable" : $1 == 1 ? "unique" : "multiple"; if ($2 != want) bad++ }
      END { print "  counted puzzles with another verdict: " bad + 0; exit bad > 0 }' || status=1
  fi
done
exit $status
