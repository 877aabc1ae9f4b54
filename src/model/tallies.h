// Error tallies: how far a grid is from obeying the rules in force. A unit
// of N cells scores the number of digits 1..N that it does not hold exactly
// once, so a permutation of 1..N scores 0, a repeated digit scores 2 (the
// repeat and the digit it displaced) and an empty cell leaves some digit at 0.
// Check Solution and the random-grid search rest on these counts.
#pragma once

#include <vector>

#include "model/house_kind.h"
#include "model/puzzle.h"

namespace quillion {

// Counts of one unit's digits, reused from unit to unit without allocating.
class UnitTally {
 public:
  explicit UnitTally(const Puzzle& puzzle) : p_(puzzle), counts_(static_cast<std::size_t>(puzzle.gridSize) + 1) {}

  int Row(int r);
  int Col(int c);
  int Box(int b);
  // House i of any kind (model/houses.h).
  int House(HouseKind kind, int i);

 private:
  // The tally of the unit whose k-th cell is cellAt(k) (a row-major index).
  template <typename CellAt>
  int Unit(CellAt cellAt);

  const Puzzle& p_;
  std::vector<int> counts_;  // index 0 collects empty cells, 1..N the digits
};

// The pairs of filled cells that break a rule of cells in force: two cells
// that must differ with one digit, and neighbours under a relation counted
// once for every difference of the relation that joins their digits (NC+:
// one for digits that differ by 1, one more for digits that differ by N-1,
// so 1 beside 2 counts twice when N = 2).
int CellRuleErrors(const Puzzle& puzzle, RuleSet rules);

// The sum of the tallies of every house in force (rows, columns, boxes and
// the rules' extra houses: diagonals, position groups, windows) and of
// CellRuleErrors, under the rules of the set (the puzzle's own by default).
// 0 exactly when the grid is full and obeys every rule.
int GridErrors(const Puzzle& puzzle, RuleSet rules);
inline int GridErrors(const Puzzle& puzzle) { return GridErrors(puzzle, puzzle.rules); }

// The tallies of the units that a swap of (r, c1) and (r, c2) can change:
// the two columns and the two boxes (each once when they coincide). Rows are
// not tallied: the random search keeps every row a permutation.
int SwapErrors(const Puzzle& puzzle, int r, int c1, int c2);

}  // namespace quillion
