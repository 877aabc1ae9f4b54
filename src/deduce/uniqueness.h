// What the techniques that lean on a single solution share (unique
// rectangles and loops, BUG): when they may run, whether a pattern is
// deadly under the rules in force, and how they report a find.
//
// Their deductions hold only in a puzzle known to have exactly one solution
// (the rater proves it before it rates; DeductionContext::uniquenessKnown),
// and only where giving every cell of the pattern the other digit of its
// pair keeps every rule in force: then a solution with the pattern's cells
// on those digits would have a twin, so the one solution does not put them
// there. ExchangeKeepsRules decides that from the rule table's forms; under
// the classic rules the patterns' own searches ensure it already.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "deduce/deduction_context.h"
#include "deduce/house_graph.h"
#include "model/rules.h"

namespace quillion {

inline bool UniquenessArgumentsHold(const DeductionContext& ctx) { return ctx.uniquenessKnown; }

// A cell of a deadly pattern and the two digits (indexes) it is taken to hold.
struct PatternCell {
  int cell;
  BigInteger pair;
};

// Whether, in any solution that puts every pattern cell on a digit of its
// pair, giving each cell the other digit instead still keeps every rule in
// force at this position:
//
//   houses        (rows, columns, boxes, the extra houses of X, P and W) a
//                 digit lies in the pairs of none or exactly two of the
//                 house's pattern cells, and then in no other cell of it
//                 (the one of the two that held it gives it to the other)
//   MustDiffer    two cells that must differ never come to hold one digit
//   Relation      two neighbours never come to hold related digits
//
// A cell outside the pattern keeps its digit; what it may hold is its digit
// or its candidates, less the digits of a pair that two pattern cells of a
// house of it share (they hold those two). Where any of this cannot be
// ruled out the answer is false: the pattern is not used.
bool ExchangeKeepsRules(const Puzzle& pz, const HouseGraph& houses, const std::vector<PatternCell>& pattern);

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
