// What the techniques that lean on a single solution share (unique
// rectangles and loops, BUG): when they may run, and how they report a find.
//
// Their deductions hold only in a puzzle known to have exactly one solution
// (the rater proves it before it rates; DeductionContext::uniquenessKnown),
// and only where exchanging two digits in a deadly pattern keeps every rule
// in force. Under the classic rules that is so. Under X, P or W a pattern
// would also have to meet the diagonals, position groups and windows in
// none or two cells, and under NC+ the exchange may put two consecutive
// digits side by side, and under the rules of cells that must differ an
// exchange may put a digit a knight's or king's move from itself; so far
// they run under the classic rules alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "deduce/deduction_context.h"
#include "deduce/house_graph.h"
#include "model/rules.h"

namespace quillion {

inline bool UniquenessArgumentsHold(const DeductionContext& ctx) {
  return ctx.uniquenessKnown &&
         InEffect(ctx.puzzle.rules, ctx.puzzle.boxRows, ctx.puzzle.boxCols, ctx.puzzle.HasRegions()).Empty();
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

// Type 3 in house h: the extra digits of the pattern's cells act as one
// cell, which with k - 1 of the others (the empty cells of h outside the
// pattern) holds k digits together, k from 2 up to 4: the rest of the others
// lose those digits. Applies the find of the least k, its text made by
// text(digits), the pattern and the chosen cells as its causes, the chain
// {pattern size, 30 + k}; false when there is none.
bool ApplyExtrasSubset(DeductionContext& ctx, const std::vector<int>& pattern, const std::vector<int>& others,
                       BigInteger extras, const std::function<std::string(const BigInteger& digits)>& text);

}  // namespace quillion
