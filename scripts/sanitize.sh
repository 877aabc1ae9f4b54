#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++) in its own folder, build-sanitize/, and runs it. Any report of either
# sanitizer fails the test that caused it. With --core as the first argument
# the window and its tests are left out, for a quicker run while working on
# the core. Further arguments go to ctest (for example -R Cli to run
# only some tests). QUILLION_WERROR=ON in the environment makes warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

window=ON
if [ "${1:-}" = "--core" ]; then
  window=OFF
  shift
fi
dir=build-sanitize
# GCC's maybe-uninitialized warning misfires on the instrumented code (inside
# std::regex and std::function), so it is off here; the normal build keeps it.
# Line tables alone (-g1) are enough for the reports' stack traces, and build
# in two thirds of the time of full debug information.
flags="-O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -Wno-maybe-uninitialized"
# The bundled solver is linked statically for speed; the sanitizers' run-time
# libraries need a dynamic link. The benchmarks are no tests.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUILLION_SANITIZED=ON -DQUILLION_STATIC_SAT=OFF -DQUILLION_BUILD_BENCH=OFF -DQUILLION_BUILD_APP="$window" \
  ${QUILLION_WERROR:+-DQUILLION_WERROR=$QUILLION_WERROR} >/dev/null
cmake --build "$dir" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside system libraries that the window tests load (D-Bus under X).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
cd "$dir"
ctest --output-on-failure -j "$(nproc)" --timeout 1800 "$@"
