#!/usr/bin/env bash
# Random 9x9 grids side by side in one run: quillion-cli random-grid --batch
# (the local search of swaps, a full grid and nothing more) against
# `qqwing --generate`, which makes a random grid and then reduces it to a
# puzzle, so its time covers both steps.
#
#   bench/random_grid_vs_qqwing.sh [BUILD_DIR] [COUNT]
#
# Prints the time per grid of each and their ratio. Skips (exit 0) when
# qqwing is not installed (scripts/setup.sh installs it).
set -euo pipefail

build="${1:-build}"
count="${2:-1000}"
cli="$build/cli/quillion-cli"

if ! command -v qqwing >/dev/null; then
  echo "random_grid_vs_qqwing: qqwing not installed, skipped"
  exit 0
fi
[ -x "$cli" ] || { echo "random_grid_vs_qqwing: no $cli (build quillion-cli first)" >&2; exit 2; }

# Seconds that a command takes, its standard output into a file.
seconds() {
  local out="$1"; shift
  local start end
  start=$(date +%s.%N)
  "$@" >"$out"
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

ours=$(seconds "$scratch/ours" "$cli" random-grid --batch --count "$count" --seed 1)
theirs=$(seconds "$scratch/theirs" qqwing --generate "$count" --one-line --solution)

grids=$(grep -c . "$scratch/ours")
distinct=$(sort -u "$scratch/ours" | grep -c .)
printf '%-44s %10s %14s\n' "9x9, $count grids" "total s" "ms per grid"
printf '%-44s %10.3f %14.3f\n' "quillion-cli random-grid --batch" "$ours" "$(echo "1000 * $ours / $count" | bc -l)"
printf '%-44s %10.3f %14.3f\n' "qqwing --generate (grid, then reduced)" "$theirs" "$(echo "1000 * $theirs / $count" | bc -l)"
printf 'ratio qqwing / quillion: %.2f   (quillion grids: %d, distinct: %d)\n' "$(echo "$theirs / $ours" | bc -l)" "$grids" "$distinct"
