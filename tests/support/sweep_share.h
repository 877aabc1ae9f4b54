// The sweeps (every technique, or the rater, over many puzzles of every
// shape) are the longest tests. Built with AddressSanitizer, where they run
// some ten times slower, they take a quarter of their puzzles: enough to run
// every technique's code under the checks. Whether each technique found
// work somewhere is judged by the full sweep of the normal build.
#pragma once

#include "support/sanitized_build.h"

namespace quillion::testing {

// A sweep takes every kSweepStep-th of its puzzles in this build.
inline constexpr int kSweepStep = kSanitizedBuild ? 4 : 1;

// Of a sweep's count puzzles, how many it takes in this build (at least one).
constexpr int SweepShare(int count) { return (count + kSweepStep - 1) / kSweepStep; }

}  // namespace quillion::testing
