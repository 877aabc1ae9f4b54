#!/usr/bin/env bash
# The rater side by side with Sudoku Explainer 1.2.1.3 (SE, the reference
# scale of 9x9 difficulty), on samples of public sets, in one run:
#
#   set            source (QUILLION_CORPORA)                                  sample
#   se-easy        sudoku-exchange bank, easy band (robyngraf fork)           100
#   se-medium      ... medium band                                            100
#   se-hard1       ... hard1 band (SE 2.5-3.7 by the bank)                    100
#   se-hard2       ... hard2 band (SE 3.8-4.9 by the bank)                    100
#   se-diabolical  diabolical.txt (SE 5.0 and up by the bank)                 300
#   top1465        magictour top1465 (tdoku benchmark sets)                   300
#   17-clue        the 17-clue puzzles (tdoku benchmark sets)                 300
#
# Each sample takes every k-th puzzle of its file. SE rates them with its
# batch driver (built by the peers' build-sudoku-explainer.sh, JOBS Java
# processes side by side, each timing its own puzzles), Quillion with
# `quillion-cli rate --batch --jobs 1`; Quillion's time per puzzle comes from
# `rating_calibration_bench --times` (the same rater, one thread, timed per
# puzzle as SE times itself, without the start of the process), whose
# ratings must be those of quillion-cli. Per set and overall it prints: Spearman's
# rank correlation, the share of puzzles whose level (our bands: Easy < 1.5,
# Medium < 2.5, Hard < 3.8, Expert < 5.0, Extreme) is the level SE's rating
# falls in, the mean absolute difference and the mean of ours less SE's,
# how many ratings needed the search measure (`+`), the median and 90th
# percentile time per puzzle of both, and the ten largest differences.
#
#   bench/rating_calibration.sh [BUILD_DIR] [SCALE]
#     SCALE multiplies every sample (default 1; 0.2 for a quick look)
#   QUILLION_PEERS   the peers folder (default ../shared/peers beside the repository)
#   QUILLION_CORPORA the public collections (default ../shared/corpora)
#   QUILLION_PEERS_BUILD where SE is built (default: a folder in the temporary folder)
#   JOBS             SE processes side by side (default 3)
#   KEEP             a folder to keep the ratings in (se.tsv, ours.tsv, per set)
#
# Without the peers folder or the collections it says so and ends with status 0.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-build}"
scale="${2:-1}"
cli="$build/cli/quillion-cli"
timer="$build/bench/rating_calibration_bench"
[ -x "$cli" ] && [ -x "$timer" ] || { echo "rating_calibration: build quillion-cli and rating_calibration_bench first" >&2; exit 2; }
peers="${QUILLION_PEERS:-$here/../shared/peers}"
corpora="${QUILLION_CORPORA:-$here/../shared/corpora}"
jobs="${JOBS:-3}"
if [ ! -x "$peers/build-sudoku-explainer.sh" ]; then
  echo "rating_calibration: no peers folder ($peers): nothing to compare with, skipped"
  exit 0
fi
if [ ! -d "$corpora/sudoku_exchange_puzzle_bank" ] || [ ! -d "$corpora/tdoku_benchmark_sets" ]; then
  echo "rating_calibration: no public collections ($corpora), skipped"
  exit 0
fi
se=$("$peers/build-sudoku-explainer.sh" "${QUILLION_PEERS_BUILD:-$(dirname "$(mktemp -u)")/sudoku-explainer-peer}" | tail -1)

work=${WORK_DIR:-$(mktemp -d)}
[ -n "${WORK_DIR:-}" ] || trap 'rm -rf "$work"' EXIT
bank="$corpora/sudoku_exchange_puzzle_bank"
bands="$bank/robyngraf_fork_first500_with_solutions"
tdoku="$corpora/tdoku_benchmark_sets"

# The sets: name, file, the field that holds the puzzle, the sample size.
sets=(
  "se-easy $bands/easy_puzzle_and_solution.txt 1 100"
  "se-medium $bands/medium_puzzle_and_solution.txt 1 100"
  "se-hard1 $bands/hard1_puzzle_and_solution.txt 1 100"
  "se-hard2 $bands/hard2_puzzle_and_solution.txt 1 100"
  "se-diabolical $bank/diabolical.txt 2 300"
  "top1465 $tdoku/puzzles3_magictour_top1465.txt 1 300"
  "17-clue $tdoku/puzzles2_17_clue.txt 1 300"
)

# One input for SE: ID (set:index) TAB puzzle; every k-th puzzle of each file.
: >"$work/in.tsv"
for row in "${sets[@]}"; do
  read -r name file field size <<<"$row"
  size=$(awk -v s="$size" -v f="$scale" 'BEGIN { n = int(s * f); print (n < 1 ? 1 : n) }')
  grep -v '^#' "$file" | tr -d '\r' | awk -v f="$field" 'NF { print $f }' >"$work/all"
  total=$(wc -l <"$work/all")
  step=$(( total / size > 0 ? total / size : 1 ))
  awk -v step="$step" -v size="$size" -v name="$name" \
    '(NR - 1) % step == 0 && n < size { n++; print name ":" n "\t" $0 }' "$work/all" >>"$work/in.tsv"
done
count=$(wc -l <"$work/in.tsv")
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $count puzzles"

# SE: JOBS processes on interleaved parts, 60 s a puzzle at most.
split -n "r/$jobs" -d "$work/in.tsv" "$work/part."
for part in "$work"/part.*; do
  $se 60 "$part" "$part.se" >/dev/null 2>&1 &
done
wait
cat "$work"/part.*.se | sort >"$work/se.tsv"

# Quillion: the ratings from quillion-cli, the times from the bench.
cut -f2 "$work/in.tsv" | "$cli" rate --batch --jobs 1 - | cut -f1,4 >"$work/cli.tsv"
"$timer" --times "$work/in.tsv" >"$work/times.tsv"
paste "$work/in.tsv" "$work/cli.tsv" "$work/times.tsv" |
  awk -F'\t' -v OFS='\t' '$1 != $5 || $3 != $6 { bad++ } { print $1, $2, $3, $4, $8 }
    END { if (bad) { print "rating_calibration: the bench and quillion-cli differ on " bad " puzzles" > "/dev/stderr"; exit 1 } }' >"$work/ours.tsv"

python3 - "$work/se.tsv" "$work/ours.tsv" <<'EOF'
import statistics, sys

def level(r):
    return 0 if r < 1.5 else 1 if r < 2.5 else 2 if r < 3.8 else 3 if r < 5.0 else 4

def ranks(values):
    order = sorted(range(len(values)), key=lambda i: values[i])
    r = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j < len(order) and values[order[j]] == values[order[i]]:
            j += 1
        for k in range(i, j):
            r[order[k]] = (i + j - 1) / 2 + 1
        i = j
    return r

def spearman(a, b):
    ra, rb = ranks(a), ranks(b)
    ma, mb = statistics.fmean(ra), statistics.fmean(rb)
    cov = sum((x - ma) * (y - mb) for x, y in zip(ra, rb))
    va = sum((x - ma) ** 2 for x in ra)
    vb = sum((y - mb) ** 2 for y in rb)
    return cov / (va * vb) ** 0.5 if va and vb else float("nan")

def pct(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(p * len(v)))]

se = {}
for line in open(sys.argv[1]):
    f = line.rstrip("\n").split("\t")
    se[f[0]] = f
rows = []
timeouts = 0
for line in open(sys.argv[2]):
    ident, puzzle, ours, technique, ms = line.rstrip("\n").split("\t")
    s = se.get(ident)
    if s is None or s[2] == "TIMEOUT":
        timeouts += 1
        continue
    search = ours.endswith("+")
    try:
        value = float(ours.rstrip("+"))
    except ValueError:
        continue
    rows.append(dict(set=ident.split(":")[0], puzzle=puzzle, se=float(s[2]), se_tech=s[5], se_ms=float(s[6]),
                     ours=value, tech=technique, ms=float(ms), search=search))

def report(name, group):
    if not group:
        return
    a = [r["se"] for r in group]
    b = [r["ours"] for r in group]
    same = sum(level(x) == level(y) for x, y in zip(a, b))
    mad = statistics.fmean(abs(x - y) for x, y in zip(a, b))
    bias = statistics.fmean(y - x for x, y in zip(a, b))
    print("%-14s %4d  spearman %.3f  level %5.1f%%  mad %.3f  ours-SE %+.3f  search %3d  "
          "ms median/p90: SE %.0f/%.0f ours %.1f/%.1f" %
          (name, len(group), spearman(a, b), 100 * same / len(group), mad, bias, sum(r["search"] for r in group),
           statistics.median(r["se_ms"] for r in group), pct([r["se_ms"] for r in group], 0.9),
           statistics.median(r["ms"] for r in group), pct([r["ms"] for r in group], 0.9)))

names = []
for r in rows:
    if r["set"] not in names:
        names.append(r["set"])
for n in names:
    report(n, [r for r in rows if r["set"] == n])
report("all", rows)
if timeouts:
    print("SE timed out (or gave nothing) on %d puzzles, left out" % timeouts)
print("\nthe ten largest differences (SE, ours):")
for r in sorted(rows, key=lambda r: -abs(r["ours"] - r["se"]))[:10]:
    print("  %-13s %s  SE %.1f %-26s ours %.1f%s %s" %
          (r["set"], r["puzzle"], r["se"], r["se_tech"], r["ours"], "+" if r["search"] else "", r["tech"]))
EOF

if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP"
  cp "$work/se.tsv" "$work/ours.tsv" "$KEEP/"
fi
