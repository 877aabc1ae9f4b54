#!/usr/bin/env bash
# Large grids through `quillion-cli solve --batch` (the solver in this
# process): where time and memory go from 36x36 to 225x225.
#
#   bench/large_grids.sh [BUILD_DIR] [PUZZLES_PER_ROW] [BOX_SIDES] [FILLS]
#
# Puzzles are made here, the same on every run: full grids from
# `random-grid --batch --seed 1`, each thinned to a share of givens (FILLS,
# percent, default "35 45 60") by a seeded shuffle of its cells. One row per
# box side (BOX_SIDES, default "6 7 8 10 15": 36x36 to 225x225) and fill:
# the verdicts, wall time per puzzle and the peak memory of the process
# (/usr/bin/time), one job. A row stops at QUILLION_BENCH_TIMEOUT seconds
# (default 600) and says so.
#
# With QUILLION_CORPORA set, the 16x16 and 25x25 public sets too: the
# non-consecutive instances (under NC+) and the Lloyd-Amos general
# instances at 35 to 60 percent fill. Without it they are skipped.
#
# With QUILLION_BENCH_BASELINE naming another build folder, every row runs
# that build's quillion-cli first on the same puzzles and prints its row
# above (marked "base"), so that two builds compare side by side in one run.
set -euo pipefail

build="${1:-build}"
per="${2:-3}"
sides="${3:-6 7 8 10 15}"
fills="${4:-35 45 60}"
timeout="${QUILLION_BENCH_TIMEOUT:-600}"
cli="$build/cli/quillion-cli"
[ -x "$cli" ] || { echo "large_grids: build quillion-cli first" >&2; exit 2; }
baseline="${QUILLION_BENCH_BASELINE:-}"
if [ -n "$baseline" ] && [ ! -x "$baseline/cli/quillion-cli" ]; then
  echo "large_grids: no quillion-cli in $baseline/cli" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-41s %8s %12s %10s  %s\n' "set" "puzzles" "s/puzzle" "peak MB" "verdicts"

# run NAME OPTIONS: solves $work/puzzles.txt in one process and prints its
# row, after the baseline's when there is one.
run() {
  if [ -n "$baseline" ]; then
    run_with "$baseline/cli/quillion-cli" "$1 (base)" "$2"
  fi
  run_with "$cli" "$1" "$2"
}

# run_with CLI NAME OPTIONS: one row of that quillion-cli.
run_with() {
  local program="$1" name="$2" options="$3" count status wall kb verdicts
  count=$(wc -l <"$work/puzzles.txt")
  status=0
  # shellcheck disable=SC2086
  /usr/bin/time -f "%e %M" -o "$work/time" timeout "$timeout" \
    "$program" solve --batch --jobs 1 $options "$work/puzzles.txt" >"$work/lines.txt" 2>"$work/err.txt" || status=$?
  read -r wall kb < <(tail -1 "$work/time")
  verdicts=$(cut -f1 "$work/lines.txt" | sort | uniq -c | awk '{printf "%s %s  ", $2, $1}')
  [ "$status" -eq 124 ] && verdicts="$verdicts(stopped at ${timeout} s after $(wc -l <"$work/lines.txt") lines)"
  printf '%-41s %8d %12.3f %10.1f  %s\n' "$name" "$count" "$(echo "$wall / $count" | bc -l)" \
    "$(echo "$kb / 1024" | bc -l)" "$verdicts"
}

# thin FILL: each grid of $work/grids.txt with FILL percent of its cells kept.
thin() {
  python3 -c '
import random, sys
fill = int(sys.argv[1])
rng = random.Random(20261216 + fill)
for line in sys.stdin:
    cells = line.split()
    if len(cells) == 1:  # one character per cell
        cells = list(cells[0])
    keep = set(rng.sample(range(len(cells)), round(len(cells) * fill / 100)))
    out = [c if i in keep else "." for i, c in enumerate(cells)]
    print(("" if len(cells) < 100 else " ").join(out))
' "$1" <"$work/grids.txt" >"$work/puzzles.txt"
}

for side in $sides; do
  "$cli" random-grid --batch --box "${side}x${side}" --seed 1 --count "$per" --jobs 1 >"$work/grids.txt"
  n=$((side * side))
  for fill in $fills; do
    thin "$fill"
    run "random ${n}x${n}, ${fill}% givens" "--box ${side}x${side}"
  done
done

corpora="${QUILLION_CORPORA:-}"
if [ -z "$corpora" ]; then
  echo "large_grids: QUILLION_CORPORA not set, public sets skipped"
  exit 0
fi

# Non-consecutive instances: one file per puzzle, N lines of N numbers, 0 empty.
# Their own rule is plain nonconsecutive (1 beside N allowed); the --nc row
# (NC+, 1 beside N ruled out) stays so that it compares with earlier figures.
for folder in 16_sat 25_sat; do
  files=("$corpora"/nc_sudoku_sat_benchmark/"$folder"/*.txt)
  [ -f "${files[0]}" ] || { echo "large_grids: nc_sudoku_sat_benchmark missing, skipped"; break; }
  side=${folder%%_*}
  box=$(echo "sqrt($side)" | bc)
  : >"$work/puzzles.txt"
  for f in "${files[@]}"; do
    tr -s ' \n' '  ' <"$f" | sed 's/^ //; s/ $//' |
      awk '{ gsub(/(^| )0( |$)/, " . "); gsub(/(^| )0( |$)/, " . "); print }' >>"$work/puzzles.txt"
  done
  run "nc_sudoku_sat_benchmark/$folder --nonconsecutive" "--nonconsecutive --box ${box}x${box}"
  run "nc_sudoku_sat_benchmark/$folder --nc" "--nc --box ${box}x${box}"
done

# Lloyd-Amos: line 1 the box order, line 2 "1", then N lines of N numbers, -1
# empty; tab-separated, CRLF line ends.
for order in 4 5; do
  n=$((order * order))
  for fill in 35 40 45 50 55 60; do
    files=("$corpora"/sudoku_acs_lloyd_amos/instances/general/inst${n}x${n}_${fill}_*.txt)
    [ -f "${files[0]}" ] || { echo "large_grids: sudoku_acs_lloyd_amos missing, skipped"; break 2; }
    : >"$work/puzzles.txt"
    for f in "${files[@]:0:$((per * 4))}"; do
      tail -n +3 "$f" | tr -s '\t\r\n' '   ' | sed 's/^ //; s/ $//' | sed 's/-1/./g' >>"$work/puzzles.txt"
      echo >>"$work/puzzles.txt"
    done
    run "lloyd_amos ${n}x${n}, ${fill}% fill" "--box ${order}x${order}"
  done
done
