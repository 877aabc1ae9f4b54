#!/usr/bin/env bash
# The batch commands under GNU parallel, as the README shows them for many
# machines, here with local jobs: a file of 5000 puzzles cut into parts of
# 500 lines (--pipe -N 500), solved part by part and put together in order
# (-k), is byte for byte what one process writes; and a generation split
# into jobs with one seed each gives puzzles that are all distinct, of the
# level asked for, and each with one solution.
#
#   parallel_test.sh QUILLION_CLI SAMPLE   (SAMPLE: one 9x9 puzzle a line)
set -uo pipefail
cli=$1 sample=$2
command -v parallel >/dev/null || { echo "FAIL: GNU parallel is missing (scripts/setup.sh installs it)"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# parallel's notice on citing it, asked for once, would go to standard error.
export HOME=$work
mkdir -p .parallel && touch .parallel/will-cite

# 5000 puzzles: the sample 25 times over, each line shuffled in its own way.
for _ in $(seq 25); do cat "$sample"; done | "$cli" shuffle --batch --seed 7 --jobs 2 >puzzles.txt
[ "$(wc -l <puzzles.txt)" -eq 5000 ] || { echo "FAIL: $(wc -l <puzzles.txt) puzzles, not 5000"; exit 1; }
[ "$(sort -u puzzles.txt | wc -l)" -gt 4900 ] || fail "the shuffled puzzles repeat"

"$cli" solve --batch --jobs 1 <puzzles.txt >one-process.tsv || fail "solve --batch failed"
parallel --pipe -k -N 500 -j 3 "$cli" solve --batch --jobs 1 <puzzles.txt >parallel.tsv || fail "parallel failed"
[ "$(wc -l <one-process.tsv)" -eq 5000 ] || fail "one process wrote $(wc -l <one-process.tsv) lines, not 5000"
cmp one-process.tsv parallel.tsv || fail "the parts put together differ from one process's output"
[ "$(cut -f1 one-process.tsv | sort -u)" = unique ] || fail "not every shuffled puzzle came out unique"

# Four jobs, a seed each.
seq 4 | parallel -j 3 "$cli" generate --count 10 --level easy --seed {} --jobs 1 >generated.tsv ||
  fail "generate under parallel failed"
[ "$(wc -l <generated.tsv)" -eq 40 ] || fail "$(wc -l <generated.tsv) puzzles generated, not 40"
[ "$(cut -f3 generated.tsv | sort -u | wc -l)" -eq 40 ] || fail "the generated puzzles repeat"
[ "$(cut -f2 generated.tsv | sort -u)" = Easy ] || fail "not every generated puzzle is Easy"
cut -f3 generated.tsv | "$cli" solve --batch >generated-solved.tsv || fail "solving the generated puzzles failed"
[ "$(cut -f1 generated-solved.tsv | sort | uniq -c | sed 's/^ *//')" = "40 unique" ] ||
  fail "not every generated puzzle has one solution: $(cut -f1 generated-solved.tsv | sort | uniq -c)"

((failures == 0)) && echo "parallel: 5000 puzzles in parts as in one process; 40 generated puzzles distinct and proper"
exit $((failures > 0))
