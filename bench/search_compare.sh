#!/usr/bin/env bash
# The 9x9 search answers as in another build: run it with a build of this
# tree and one of a commit before a change to the search (git worktree add
# /tmp/base COMMIT; build it there).
#
#   [QUILLION_CORPORA=/path/to/corpora] bench/search_compare.sh BASE_BUILD [BUILD_DIR]
#
# Over the 9x9 samples of tests/data (their puzzles) and, with QUILLION_CORPORA, tdoku's
# benchmark lists of the forum-hardest puzzles (1106 and 1905) and the
# 17-clue puzzles:
#  1. search_bench --lines: every verdict (none / one / several) and every
#     solution of a puzzle with one the same in both builds;
#  2. quillion-cli solve --batch --jobs 1: every line the same;
#  3. the counted puzzles of tests/data/9x9-solution-counts.txt: this build's
#     search counts each one's solutions (up to 1000) as the file does.
# Prints the counts compared and every difference (the first few of each
# file); exit 1 on any.
set -euo pipefail

base="${1:?usage: bench/search_compare.sh BASE_BUILD [BUILD_DIR]}"
build="${2:-build}"
here=$(cd "$(dirname "$0")/.." && pwd)
for tool in cli/quillion-cli bench/search_bench; do
  for dir in "$base" "$build"; do
    [ -x "$dir/$tool" ] || { echo "search_compare: no $dir/$tool" >&2; exit 2; }
  done
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differences=0

files=("$here"/tests/data/9x9-*-sample*.txt)
corpora="${QUILLION_CORPORA:-}"
if [ -n "$corpora" ]; then
  for set in puzzles6_forum_hardest_1106.txt puzzles5_forum_hardest_1905_11+.txt puzzles2_17_clue.txt; do
    [ -f "$corpora/tdoku_benchmark_sets/$set" ] && files+=("$corpora/tdoku_benchmark_sets/$set")
  done
fi

# same NAME OLD NEW: counts the lines, reports the first differences.
same() {
  local name="$1" old="$2" new="$3" count
  count=$(wc -l <"$new")
  if cmp -s "$old" "$new"; then
    echo "  $name: $count lines the same"
  else
    echo "  $name: differs"
    diff "$old" "$new" | head -6 | sed 's/^/    /'
    differences=$((differences + 1))
  fi
}

for file in "${files[@]}" "$here/tests/data/9x9-solution-counts.txt"; do
  echo "$file"
  # The first field of 81 characters of each line (the samples put a band or a rating before it).
  awk -F'[\t:]' '!/^#/ { for (i = 1; i <= NF; ++i) if (length($i) == 81) { print $i; break } }' "$file" >"$work/puzzles.txt"
  "$base/bench/search_bench" --lines "$work/puzzles.txt" >"$work/old.txt"
  "$build/bench/search_bench" --lines "$work/puzzles.txt" >"$work/new.txt"
  same "search verdicts and solutions" "$work/old.txt" "$work/new.txt"
  "$base/cli/quillion-cli" solve --batch --jobs 1 "$work/puzzles.txt" >"$work/old.txt"
  "$build/cli/quillion-cli" solve --batch --jobs 1 "$work/puzzles.txt" >"$work/new.txt"
  same "solve --batch lines" "$work/old.txt" "$work/new.txt"
done

# The counted puzzles: puzzle:count[:solution], against the search's count.
counts="$here/tests/data/9x9-solution-counts.txt"
awk -F: '!/^#/ && NF >= 2 { print $1 }' "$counts" >"$work/puzzles.txt"
awk -F: '!/^#/ && NF >= 2 { print $2 ($2 == 1 ? "\t" $3 : "") }' "$counts" >"$work/old.txt"
"$build/bench/search_bench" --lines --limit 1000 "$work/puzzles.txt" >"$work/new.txt"
same "solutions counted as $(basename "$counts") counts them" "$work/old.txt" "$work/new.txt"

[ "$differences" -eq 0 ] || { echo "search_compare: $differences differences"; exit 1; }
echo "search_compare: no differences"
