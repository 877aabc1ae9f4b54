// The sweeps (every technique, or the rater, over many puzzles of every
// shape) are the longest tests. Built with AddressSanitizer, where they run
// some ten times slower, they take a quarter of their puzzles: enough to run
// every technique's code under the checks. Whether each technique found
// work somewhere is judged by the full sweep of the normal build.
#pragma once

#include "support/reference_solver.h"
#include "support/sanitized_build.h"

namespace quillion::testing {

// A sweep takes every kSweepStep-th of its puzzles in this build.
inline constexpr int kSweepStep = kSanitizedBuild ? 4 : 1;

// Of a sweep's count puzzles, how many it takes in this build (at least one).
constexpr int SweepShare(int count) { return (count + kSweepStep - 1) / kSweepStep; }

// Whether a sweep over puzzles of these rules runs in this build. Built with
// AddressSanitizer, a grid above 12x12 is swept under the classic rules
// alone: the houses of X, P and W and the neighbours of NC+ run the same code
// at 9x9 and 12x12, the sizes past 4 of tuples and fish come with the grid
// size, and one such puzzle takes 10 to 20 s there.
inline bool SweptInThisBuild(const RuleCase& rules) {
  return !kSanitizedBuild || rules.GridSize() <= 12 || rules.Classic();
}

}  // namespace quillion::testing
