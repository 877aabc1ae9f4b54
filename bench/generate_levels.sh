#!/usr/bin/env bash
# quillion-cli generate by level and size: the median wall time of one
# puzzle (one core, --jobs 1, --count 1, seeds 1..SEEDS), side by side with
# another build (the one before a change) where it is given.
#
#   bench/generate_levels.sh [BUILD_DIR] [SEEDS] [OTHER_BUILD_DIR]
#
# Environment: SHAPES (box sizes, default "4x4 5x5 6x6"), LEVELS (default
# every level), RULES (rule flags for every run, such as "--nc"), LIMIT (seconds a puzzle may take, default 120; one past it
# counts as LIMIT and is marked '>'), OTHER_SEEDS (seeds for the other
# build, default SEEDS; the other build may take far longer).
#
# Prints one row per shape and level: the median and the slowest time, the
# puzzles made and their ratings; the same for the other build.
set -euo pipefail

build="${1:-build}"
seeds="${2:-5}"
other="${3:-}"
shapes="${SHAPES:-4x4 5x5 6x6}"
levels="${LEVELS:-easy medium hard expert extreme}"
limit="${LIMIT:-120}"
otherSeeds="${OTHER_SEEDS:-$seeds}"
read -r -a rules <<<"${RULES:-}"

for dir in "$build" ${other:+"$other"}; do
  [ -x "$dir/cli/quillion-cli" ] || { echo "generate_levels: no $dir/cli/quillion-cli" >&2; exit 2; }
done

# One run: "SECONDS RATING" (RATING "-" when no puzzle came, SECONDS with '>'
# when the limit ended it).
one() {
  local cli="$1" box="$2" level="$3" seed="$4"
  local start end line status=0
  start=$(date +%s.%N)
  line=$(timeout "$limit" "$cli" generate --box "$box" "${rules[@]}" --level "$level" --count 1 --seed "$seed" \
    --jobs 1 2>/dev/null) || status=$?
  end=$(date +%s.%N)
  local secs
  secs=$(echo "$end - $start" | bc -l)
  if [ "$status" -eq 124 ]; then
    echo ">$limit -"
  else
    local rating="${line%%$'\t'*}"
    printf '%.2f %s\n' "$secs" "${rating:--}"
  fi
}

# The median of the times on standard input (a '>' counts as its limit).
median() { tr -d '>' | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

row() {
  local cli="$1" box="$2" level="$3" count="$4"
  local runs=() ratings=""
  for seed in $(seq 1 "$count"); do
    local r
    r=$(one "$cli" "$box" "$level" "$seed")
    runs+=("${r%% *}")
    ratings+="${r#* } "
  done
  local med worst
  med=$(printf '%s\n' "${runs[@]}" | median)
  worst=$(printf '%s\n' "${runs[@]}" | tr -d '>' | sort -n | tail -1)
  if printf '%s\n' "${runs[@]}" | grep -q '>'; then worst=">$worst"; fi
  printf 'median %6.2f s  slowest %7s s  ratings %s' "$med" "$worst" "$ratings"
}

printf '%-5s %-8s %s\n' box level "this build${other:+ | other build}${RULES:+ (rules: $RULES)}"
for box in $shapes; do
  for level in $levels; do
    line=$(row "$build/cli/quillion-cli" "$box" "$level" "$seeds")
    if [ -n "$other" ]; then line+=" | $(row "$other/cli/quillion-cli" "$box" "$level" "$otherSeeds")"; fi
    printf '%-5s %-8s %s\n' "$box" "$level" "$line"
  done
done
