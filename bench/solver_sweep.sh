#!/usr/bin/env bash
# A long sweep over the public collections: `quillion-cli solve --batch`
# with the solver in this process (a search of the grid first, CaDiCaL when
# the search does not settle the puzzle) against the same command on the
# bundled external solver, line by line. Both must give the same lines; the
# counted test puzzles must get the verdict of their count.
#
#   QUILLION_CORPORA=/path/to/corpora bench/solver_sweep.sh [BUILD_DIR] [MAX_PUZZLES_PER_SET]
#
# The 9x9 lists of tdoku, the variant puzzles of Andoku (X, windows as W,
# colour groups as P) and the non-consecutive instances (9x9 to 25x25, under
# NC+). Skips (exit 0) without QUILLION_CORPORA. Exit 1 when a line differs.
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
corpora="$QUILLION_CORPORA"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# compare NAME OPTIONS: the puzzles of $work/puzzles.txt with both solvers.
compare() {
  local name="$1" options="$2" start middle end count differ verdicts
  start=$(date +%s.%N)
  # shellcheck disable=SC2086
  "$cli" solve --batch $options "$work/puzzles.txt" >"$work/inside.txt" || true
  middle=$(date +%s.%N)
  # shellcheck disable=SC2086
  "$cli" solve --batch $options --solver "$sat" "$work/puzzles.txt" >"$work/outside.txt" || true
  end=$(date +%s.%N)
  count=$(wc -l <"$work/puzzles.txt")
  differ=$(diff "$work/inside.txt" "$work/outside.txt" | grep -c '^<' || true)
  verdicts=$(cut -f1 "$work/inside.txt" | sort | uniq -c | awk '{printf "%s %s  ", $2, $1}')
  printf '%-48s %6d puzzles  %7.3f / %8.3f ms per puzzle  differing lines: %d  (%s)\n' "$name" "$count" \
    "$(echo "($middle - $start) * 1000 / $count" | bc -l)" "$(echo "($end - $middle) * 1000 / $count" | bc -l)" \
    "$differ" "$verdicts"
  [ "$differ" -eq 0 ] || status=1
}

# The tdoku lists: the puzzle is a line's first 81 characters.
for set in tdoku_benchmark_sets/puzzles2_17_clue.txt tdoku_benchmark_sets/puzzles3_magictour_top1465.txt \
           tdoku_benchmark_sets/puzzles5_forum_hardest_1905_11+.txt tdoku_benchmark_sets/puzzles6_forum_hardest_1106.txt \
           tdoku_benchmark_sets/puzzles7_serg_benchmark.txt tdoku_test_puzzles/test_puzzles.txt; do
  file="$corpora/$set"
  [ -f "$file" ] || { echo "solver_sweep: $set missing, skipped"; continue; }
  awk -v max="$limit" '!/^#/ && n < max { print substr($0, 1, 81); n++ }' "$file" >"$work/puzzles.txt"
  compare "$set" ""
  if [ "$set" = tdoku_test_puzzles/test_puzzles.txt ]; then
    # Every count 0, 1 or more against its verdict.
    awk -v max="$limit" '!/^#/ && n < max { split($0, f, ":"); print f[2]; n++ }' "$file" |
      paste - "$work/inside.txt" | awk -F'\t' '
        { want = $1 == 0 ? "unsolvable" : $1 == 1 ? "unique" : "multiple"; if ($2 != want) bad++ }
        END { print "  counted puzzles with another verdict: " bad + 0; exit bad > 0 }' || status=1
  fi
done

# Andoku: "clues|areas|extra" lines; n none, x X, h windows, c the groups of P.
for kind in n:"" x:--x h:--w c:--p; do
  files=("$corpora"/andoku_variants/standard_"${kind%%:*}"_*.adk)
  [ -f "${files[0]}" ] || { echo "solver_sweep: andoku_variants missing, skipped"; break; }
  cat "${files[@]}" | awk -v max="$limit" '!/^#/ && NF && n < max { print substr($0, 1, 81); n++ }' >"$work/puzzles.txt"
  compare "andoku_variants/standard_${kind%%:*} ${kind#*:}" "${kind#*:}"
done

# Non-consecutive instances: one file per puzzle, N lines of N numbers.
for folder in 9_sat 9_unsat 16_sat 25_sat; do
  files=("$corpora"/nc_sudoku_sat_benchmark/"$folder"/*.txt)
  [ -f "${files[0]}" ] || { echo "solver_sweep: nc_sudoku_sat_benchmark missing, skipped"; break; }
  side=${folder%%_*}
  box=$(echo "sqrt($side)" | bc)
  : >"$work/puzzles.txt"
  for f in "${files[@]:0:$limit}"; do
    # Empty cells (0) become dots; twice, since neighbouring zeros share a space.
    tr -s ' \n' '  ' <"$f" | sed 's/^ //; s/ $//' | awk '{ gsub(/(^| )0( |$)/, " . "); gsub(/(^| )0( |$)/, " . "); print }' >>"$work/puzzles.txt"
  done
  compare "nc_sudoku_sat_benchmark/$folder --nc" "--nc --box ${box}x${box}"
done
exit $status
