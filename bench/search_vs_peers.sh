#!/usr/bin/env bash
# Batch work side by side with the fastest peers, in one run:
#   1. hard 9x9 puzzles (the forum-hardest lists of 1106 and 1905) solved and proven unique:
#      tdoku's benchmark program against `quillion-cli solve --batch` (a
#      list of fewer than 20,000 puzzles given to it several times over) and
#      against the search alone (build/bench/search_bench), timed as tdoku
#      times itself (puzzles in memory, rounds for a while);
#   2. the 17-clue puzzles, likewise;
#   3. minimal 9x9 puzzles from nothing: `random-grid --batch | reduce-sat
#      --batch` against `qqwing --generate` (a random grid reduced to a
#      minimal puzzle too);
#   4. minimal 16x16 and 25x25 puzzles from nothing (no peer).
#
#   QUILLION_CORPORA=/path/to/corpora [QUILLION_PEERS=/path/to/peers] \
#     bench/search_vs_peers.sh [BUILD_DIR] [COUNT_9x9] [COUNT_16x16] [COUNT_25x25]
#
# Everything runs on one core (--jobs 1). The figures are per puzzle: wall
# time, and the CPU time of the processes (fairer on a loaded machine; tdoku
# reports wall time only, so run this on a quiet machine for the ratios).
# tdoku (QUILLION_PEERS, default ../shared/peers beside the repository) is
# built by its build-tdoku.sh into QUILLION_PEERS_BUILD (default: a folder in
# the temporary folder), never into the repository; without it, or without
# qqwing, their columns are skipped. Without QUILLION_CORPORA rows 1 and 2
# take the samples of tests/data (the top1465 sample for both hard lists).
# A count of 0 skips its row of minimal puzzles. Exit 1 when a verdict is wrong.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-build}"
count9="${2:-1000}"
count16="${3:-20}"
count25="${4:-1}"
cli="$build/cli/quillion-cli"
search="$build/bench/search_bench"
[ -x "$cli" ] && [ -x "$search" ] || { echo "search_vs_peers: build quillion-cli and search_bench first" >&2; exit 2; }

peers="${QUILLION_PEERS:-$here/../shared/peers}"
tdoku=""
if [ -x "$peers/build-tdoku.sh" ]; then
  tdoku=$("$peers/build-tdoku.sh" "${QUILLION_PEERS_BUILD:-$(dirname "$(mktemp -u)")/tdoku-peer}" | tail -1)
else
  echo "search_vs_peers: no peers folder ($peers), tdoku skipped"
fi
command -v qqwing >/dev/null || echo "search_vs_peers: qqwing not installed, skipped"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

# timed OUT COMMAND...: runs it, standard output into OUT; sets wall and cpu (seconds).
timed() {
  local out="$1"; shift
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >"$out"
  read -r wall user system <"$work/time"
  cpu=$(echo "$user + $system" | bc -l)
}

per() { echo "scale=6; 1000 * $1 / $2" | bc -l; }  # milliseconds per item

# Rows 1 and 2: solve and prove unique.
corpora="${QUILLION_CORPORA:-}"
for row in "hard 9x9 (forum hardest 1106):tdoku_benchmark_sets/puzzles6_forum_hardest_1106.txt:9x9-top1465-sample.txt" \
           "hard 9x9 (forum hardest 1905):tdoku_benchmark_sets/puzzles5_forum_hardest_1905_11+.txt:9x9-top1465-sample.txt" \
           "17-clue 9x9:tdoku_benchmark_sets/puzzles2_17_clue.txt:9x9-17-clue-sample.txt"; do
  IFS=: read -r name set sample <<<"$row"
  source="$here/tests/data/$sample"
  [ -n "$corpora" ] && [ -f "$corpora/$set" ] && source="$corpora/$set"
  awk '!/^#/ && length($0) >= 81 { print substr($0, 1, 81) }' "$source" >"$work/puzzles.txt"
  count=$(wc -l <"$work/puzzles.txt")
  echo
  echo "$name: $count puzzles from $source, solved and proven unique"
  # A short list goes to solve --batch several times over: time counts in
  # hundredths of a second, and the program's start takes one.
  rounds=$(((20000 + count - 1) / count))
  for ((i = 0; i < rounds; ++i)); do cat "$work/puzzles.txt"; done >"$work/batch.txt"
  timed "$work/lines.txt" "$cli" solve --batch --jobs 1 "$work/batch.txt"
  wrong=$(cut -f1 "$work/lines.txt" | grep -vc '^unique$' || true)
  [ "$wrong" -eq 0 ] || { echo "  $wrong puzzles not unique"; status=1; }
  printf '  %-46s %10.4f ms wall %10.4f ms cpu\n' "quillion-cli solve --batch (x$rounds)" \
    "$(per "$wall" "$((count * rounds))")" "$(per "$cpu" "$((count * rounds))")"
  ours=$("$search" "$work/puzzles.txt" 3)
  echo "  search alone, in memory: $ours"
  if [ -n "$tdoku" ]; then
    theirs=$("$tdoku" -s tdoku -t 3 -w 1 -e 1 "$work/puzzles.txt" | grep '^|tdoku')
    usec=$(echo "$theirs" | awk -F'|' '{ gsub(/ /, "", $4); print $4 }')
    printf '  %-46s %10.4f ms wall (guesses per puzzle %s)\n' "tdoku, in memory" "$(echo "$usec / 1000" | bc -l)" \
      "$(echo "$theirs" | awk -F'|' '{ gsub(/ /, "", $6); print $6 }')"
    oursUsec=$(echo "$ours" | sed -E 's/.*: ([0-9.]+) us wall.*/\1/')
    printf '  quillion-cli / tdoku: %.2fx (wall); search alone / tdoku: %.2fx (wall)\n' \
      "$(echo "1000 * $(per "$wall" "$((count * rounds))") / $usec" | bc -l)" "$(echo "$oursUsec / $usec" | bc -l)"
  fi
done

# Rows 3 and 4: minimal puzzles from nothing, a random grid reduced.
for row in "3x3:$count9" "4x4:$count16" "5x5:$count25"; do
  box=${row%%:*}
  count=${row#*:}
  [ "$count" -gt 0 ] || continue
  echo
  echo "minimal puzzles from nothing, boxes $box: $count"
  timed "$work/grids.txt" "$cli" random-grid --batch --box "$box" --count "$count" --seed 1 --jobs 1
  gridWall=$wall gridCpu=$cpu
  timed "$work/reduced.txt" "$cli" reduce-sat --batch --box "$box" --seed 1 --jobs 1 "$work/grids.txt"
  [ "$(grep -c . "$work/reduced.txt")" -eq "$count" ] || { echo "  reduced puzzles missing"; status=1; }
  givens=$(awk -F'\t' '{ s += $1 } END { printf "%.1f", s / NR }' "$work/reduced.txt")
  printf '  %-46s %10.4f ms wall %10.4f ms cpu\n' "random-grid --batch" "$(per "$gridWall" "$count")" \
    "$(per "$gridCpu" "$count")"
  printf '  %-46s %10.4f ms wall %10.4f ms cpu  (%s givens on average)\n' "reduce-sat --batch" "$(per "$wall" "$count")" \
    "$(per "$cpu" "$count")" "$givens"
  printf '  %-46s %10.4f ms wall %10.4f ms cpu\n' "both" "$(per "$(echo "$gridWall + $wall" | bc -l)" "$count")" \
    "$(per "$(echo "$gridCpu + $cpu" | bc -l)" "$count")"
  if [ "$box" = 3x3 ] && command -v qqwing >/dev/null; then
    ours=$(echo "$gridCpu + $cpu" | bc -l)
    timed "$work/qqwing.txt" qqwing --generate "$count" --one-line
    printf '  %-46s %10.4f ms wall %10.4f ms cpu\n' "qqwing --generate" "$(per "$wall" "$count")" "$(per "$cpu" "$count")"
    printf '  qqwing / quillion: %.2fx (cpu)\n' "$(echo "$cpu / $ours" | bc -l)"
  fi
done
exit $status
