// Checks of a grid against the rules: a completely filled grid (the Solve
// command's verdict on a grid that the deductions filled without the solver),
// and a grid read as an assignment against a clause (a model's check).
#pragma once

#include <span>

#include "model/puzzle.h"

namespace quillion {

// The grid is full and every row, column and box holds each digit 1..N once.
bool ClassicRulesHold(const Puzzle& puzzle);

// ClassicRulesHold, and every rule of the set (those that take effect with
// the shape) holds.
bool RulesHold(const Puzzle& puzzle, RuleSet rules);

// Whether the grid, read as an assignment (a variable is true when its cell
// holds its digit), satisfies the clause.
bool SatisfiedBy(const Puzzle& puzzle, std::span<const int> clause);

}  // namespace quillion
