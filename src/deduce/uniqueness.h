// What the techniques that lean on a single solution share (unique
// rectangles and loops, BUG): when they may run, and how they report a find.
//
// Their deductions hold only in a puzzle known to have exactly one solution
// (the rater proves it before it rates; DeductionContext::uniquenessKnown),
// and only where exchanging two digits in a deadly pattern keeps every rule
// in force. Under the classic rules that is so. Under X, P or W a pattern
// would also have to meet the diagonals, position groups and windows in
// none or two cells, and under NC+ the exchange may put two consecutive
// digits side by side; so far they run under the classic rules alone.
#pragma once

#include <string>
#include <vector>

#include "deduce/deduction_context.h"

namespace quillion {

inline bool UniquenessArgumentsHold(const DeductionContext& ctx) {
  const Variants& v = ctx.puzzle.variants;
  return ctx.uniquenessKnown && !v.x && !v.p && !v.w && !v.nc;
}

// A candidate that a find removes.
struct UniquenessElimination {
  int cell;
  int d;
};

// Removes the candidates, marks the progress, records the find's pattern
// (its cells and type, for the rater's value) and, with Verbose, writes
// "<text>: r1c2 <> 4, r3c4 <> 5" with the pattern's cells as its causes.
void ApplyUniquenessFind(DeductionContext& ctx, const std::string& text, const std::vector<int>& pattern,
                         const std::vector<UniquenessElimination>& eliminations, StepChain chain);

}  // namespace quillion
