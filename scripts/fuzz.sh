#!/usr/bin/env bash
# Fuzzes the puzzle text reader and the solver answer reader with libFuzzer
# (clang, in build-fuzz/), each for FUZZ_SECONDS (60 by default), starting
# from the seed corpus in fuzz/corpus/<target>. Every crash, leak or timeout
# found is kept in fuzz/regressions/<target>/, which the normal test suite
# replays (ctest -R fuzz_replay); commit it with the fix. Inputs that only
# add coverage stay in build-fuzz/. Exits 1 when anything was found.
# QUILLION_WERROR=ON in the environment makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --fuzz

seconds=${FUZZ_SECONDS:-60}
dir=build-fuzz
# Line tables alone (-g1): enough for the stack traces of a finding.
flags="-O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUILLION_BUILD_FUZZ=ON -DQUILLION_BUILD_TESTS=OFF -DQUILLION_BUILD_APP=OFF -DQUILLION_BUILD_BENCH=OFF \
  ${QUILLION_WERROR:+-DQUILLION_WERROR=$QUILLION_WERROR} >/dev/null
targets=(puzzle_text solver_answer)
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A small quarantine keeps the memory in use small: every input sets up a
# fresh puzzle, and fresh pages are slow to come by.
export ASAN_OPTIONS="quarantine_size_mb=16"
found=0
for target in "${targets[@]}"; do
  work="$dir/fuzz/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "fuzz: $target for $seconds s"
  # The first folder receives the new inputs; the seeds are only read.
  if ! "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" "fuzz/corpus/$target" 2>"$work/log.txt"; then
    found=1
    tail -n 40 "$work/log.txt" >&2
  fi
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$work/log.txt" || true
  for artifact in "$work"/artifacts/*; do
    [ -e "$artifact" ] || continue
    cp "$artifact" "fuzz/regressions/$target/"
    echo "fuzz: kept fuzz/regressions/$target/$(basename "$artifact")" >&2
    rm "$artifact"
    found=1
  done
done
exit "$found"
