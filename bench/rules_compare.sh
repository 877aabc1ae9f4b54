#!/usr/bin/env bash
# The specified rules (X, P, W, NC+) behave the same in two builds: run it
# with a build of this tree and one of a commit before a change to the rules
# (git worktree add /tmp/base COMMIT; build it there).
#
#   bench/rules_compare.sh BASE_BUILD [BUILD_DIR] [LARGEST_SIDE]
#
# 1. The formula file: for every box size R x C with R and C from 1 to
#    LARGEST_SIDE (default 6, both orientations) and every combination of X,
#    P, W and NC+ that the box takes, a puzzle of some givens (a grid of the
#    base build's random-grid --batch, thinned by a fixed pattern; the
#    pattern alone where no grid is made) is solved by each build in single
#    mode, once with the default techniques (candidates eliminated) and once
#    without any: cnf.txt must be byte for byte the same, and so must the
#    printed lines (the solver is `true`, so that only the formula counts).
# 2. Batch lines: under every combination of the four rules on 3x3 boxes
#    (and on 2x2 and 2x3 boxes with those they take), solve, check,
#    reduce-basic, reduce-sat, shuffle, random-grid, default-grid,
#    few-clues, rate, hint and generate with the same seeds: standard
#    output and exit status must be the same, but for the grid of a
#    `multiple` line, which any checked solution may fill. Generate skips
#    NC+ (at 9x9 it finds no puzzle under NC+ and runs for minutes), and
#    every batch run has a time limit (BATCH_TIMEOUT seconds, default 120):
#    a run that either build does not finish in it is counted as timed out
#    and not compared.
#
# Prints the counts compared and every difference; exit 1 on any.
set -euo pipefail

base="${1:?usage: bench/rules_compare.sh BASE_BUILD [BUILD_DIR] [LARGEST_SIDE]}"
build="${2:-build}"
largest="${3:-6}"
old="$(cd "$base" && pwd)/cli/quillion-cli"
new="$(cd "$build" && pwd)/cli/quillion-cli"
for cli in "$old" "$new"; do
  [ -x "$cli" ] || { echo "rules_compare: no $cli" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differences=0
formulas=0
absent=0
lines=0
timed_out=0
batch_timeout="${BATCH_TIMEOUT:-120}"

# The flags of the mask's rules: bit 0 X, 1 P, 2 W, 3 NC+.
flags_of() {
  local mask=$1 flags=""
  ((mask & 1)) && flags+=" --x"
  ((mask & 2)) && flags+=" --p"
  ((mask & 4)) && flags+=" --w"
  ((mask & 8)) && flags+=" --nc"
  echo "$flags"
}

# Whether the box takes the mask's rules: X and W need square boxes.
takes() {
  local rows=$1 cols=$2 mask=$3
  ((rows == cols || (mask & 5) == 0))
}

# thin GRID N: a puzzle of the grid's line with about a quarter of its cells
# kept, by a fixed pattern without symmetry (the same for both builds).
thin() {
  awk -v n="$2" '{
    if (n < 10) { count = length($0); for (i = 1; i <= count; i++) cell[i] = substr($0, i, 1) }
    else count = split($0, cell, " ")
    out = ""
    for (i = 1; i <= count; i++) {
      keep = ((i * 37 + int(i / n) * 11) % 4 == 0)
      value = keep ? cell[i] : "."
      if (n < 10) out = out value; else out = out (i > 1 ? " " : "") value
    }
    print out
  }' <<<"$1"
}

# A puzzle for the box and rules: a thinned grid of the base build, or
# (where it makes none) an empty grid.
puzzle_for() {
  local rows=$1 cols=$2 flags=$3 n=$(($1 * $2)) grid
  # shellcheck disable=SC2086
  grid=$(timeout 60 "$old" random-grid --batch --seed 3 --box "${rows}x${cols}" $flags 2>/dev/null | head -1 || true)
  if [ -z "$grid" ]; then
    grid=$(awk -v n="$n" 'BEGIN { s = ""; for (i = 0; i < n * n; i++) s = s (n < 10 ? "." : (i ? " ." : ".")); print s }')
    echo "$grid"
    return
  fi
  thin "$grid" "$n"
}

echo "== the formula file: box sizes 1x1 to ${largest}x${largest}"
for ((rows = 1; rows <= largest; rows++)); do
  for ((cols = 1; cols <= largest; cols++)); do
    n=$((rows * cols))
    for ((mask = 0; mask < 16; mask++)); do
      takes "$rows" "$cols" "$mask" || continue
      flags=$(flags_of "$mask")
      puzzle_for "$rows" "$cols" "$flags" >"$work/puzzle.txt"
      for methods in "" "--methods none"; do
        for side in old new; do
          cli=$old
          [ "$side" = new ] && cli=$new
          mkdir -p "$work/$side"
          rm -f "$work/$side/cnf.txt"
          # shellcheck disable=SC2086
          (cd "$work/$side" && "$cli" solve --box "${rows}x${cols}" $flags $methods --solver true \
            "$work/puzzle.txt" >"$work/$side/out.txt" 2>&1 || echo "status $?" >>"$work/$side/out.txt")
        done
        name="${rows}x${cols}${flags// /}${methods:+ (no techniques)}"
        if [ -f "$work/old/cnf.txt" ] || [ -f "$work/new/cnf.txt" ]; then
          formulas=$((formulas + 1))
          if ! cmp -s "$work/old/cnf.txt" "$work/new/cnf.txt"; then
            echo "DIFFERENT cnf.txt: $name"
            differences=$((differences + 1))
          fi
        else
          absent=$((absent + 1))
        fi
        # The time lines differ from run to run.
        if ! diff -q <(grep -v "total time" "$work/old/out.txt") <(grep -v "total time" "$work/new/out.txt") \
          >/dev/null; then
          echo "DIFFERENT lines: $name"
          diff <(grep -v "total time" "$work/old/out.txt") <(grep -v "total time" "$work/new/out.txt") | head -5
          differences=$((differences + 1))
        fi
      done
    done
  done
done
echo "formula files compared: $formulas (and $absent runs where the techniques solved the puzzle, no formula)"

# batch NAME COMMAND...: runs both builds, compares their lines (the grid of
# a `multiple` line masked) and exit statuses.
batch() {
  local name=$1 status late=0
  shift
  for side in old new; do
    local cli=$old
    [ "$side" = new ] && cli=$new
    status=0
    timeout "$batch_timeout" "$cli" "$@" >"$work/$side.lines" 2>"$work/$side.err" || status=$?
    ((status == 124)) && late=1
    sed -E 's/^multiple\t.*/multiple\t<grid>/' "$work/$side.lines" >"$work/$side.masked"
    echo "status $status" >>"$work/$side.masked"
  done
  if ((late)); then
    echo "timed out (not compared): $name"
    timed_out=$((timed_out + 1))
    return
  fi
  lines=$((lines + $(wc -l <"$work/new.lines")))
  if ! cmp -s "$work/old.masked" "$work/new.masked"; then
    echo "DIFFERENT batch lines: $name"
    diff "$work/old.masked" "$work/new.masked" | head -6
    differences=$((differences + 1))
  fi
}

echo "== batch lines"
for shape in 3x3 2x2 2x3; do
  rows=${shape%x*}
  cols=${shape#*x}
  n=$((rows * cols))
  for ((mask = 0; mask < 16; mask++)); do
    takes "$rows" "$cols" "$mask" || continue
    read -r -a flags <<<"$(flags_of "$mask")"
    box=(--box "$shape" "${flags[@]}")
    name="$shape$(flags_of "$mask" | tr -d ' ')"
    # Grids of the base build, puzzles thinned from them, and grids with two cells exchanged.
    "$old" random-grid --batch --seed 11 --count 4 --jobs 1 "${box[@]}" >"$work/grids.txt" 2>/dev/null || true
    : >"$work/puzzles.txt"
    : >"$work/checks.txt"
    while read -r grid; do
      [ -n "$grid" ] || continue
      thin "$grid" "$n" >>"$work/puzzles.txt"
      echo "$grid" >>"$work/checks.txt"
      if ((n < 10)); then
        echo "${grid:1:1}${grid:0:1}${grid:2}" >>"$work/checks.txt"
      fi
    done <"$work/grids.txt"
    # A few puzzles of the test data for every rule set, read as they are.
    # (head ends the pipe early: no status of it counts.)
    if [ "$shape" = 3x3 ]; then
      { grep -v '^#' "$(dirname "$0")/../tests/data/variant-puzzles-9x9.txt" | cut -f2 | head -4 || true; } \
        >>"$work/puzzles.txt"
    fi
    [ -s "$work/puzzles.txt" ] || echo "$(printf '.%.0s' $(seq 1 $((n * n))))" >"$work/puzzles.txt"
    [ -s "$work/checks.txt" ] || cp "$work/puzzles.txt" "$work/checks.txt"
    batch "$name solve" solve --batch --jobs 2 "${box[@]}" "$work/puzzles.txt"
    batch "$name check" check --batch --jobs 2 "${box[@]}" "$work/checks.txt"
    batch "$name reduce-basic" reduce-basic --batch --jobs 2 --seed 5 "${box[@]}" "$work/checks.txt"
    batch "$name reduce-sat" reduce-sat --batch --jobs 2 --seed 5 --symmetry 2fold "${box[@]}" "$work/checks.txt"
    batch "$name shuffle" shuffle --batch --jobs 2 --seed 5 "${box[@]}" "$work/checks.txt"
    batch "$name random-grid" random-grid --batch --jobs 2 --seed 5 --count 3 "${box[@]}"
    batch "$name default-grid" default-grid --batch --jobs 2 --count 2 "${box[@]}"
    batch "$name few-clues" few-clues --batch --jobs 2 --count 2 "${box[@]}"
    batch "$name rate" rate --batch --jobs 2 "${box[@]}" "$work/puzzles.txt"
    batch "$name hint" hint --batch --jobs 2 "${box[@]}" "$work/puzzles.txt"
    if [ "$shape" = 3x3 ] && (((mask & 8) == 0)); then
      batch "$name generate" generate --jobs 2 --seed 5 --count 2 --level Easy "${box[@]}"
    fi
  done
done
echo "batch lines compared: $lines ($timed_out runs timed out, not compared)"

if ((differences > 0)); then
  echo "$differences differences"
  exit 1
fi
echo "no difference"
