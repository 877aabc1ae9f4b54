// Error tallies: how far a grid is from obeying the rules in force. A unit
// of N cells scores the number of digits 1..N that it does not hold exactly
// once, so a permutation of 1..N scores 0, a repeated digit scores 2 (the
// repeat and the digit it displaced) and an empty cell leaves some digit at 0.
// Check Solution and the random-grid search rest on these counts.
#pragma once

#include <vector>

#include "model/puzzle.h"

namespace quillion {

// Counts of one unit's digits, reused from unit to unit without allocating.
class UnitTally {
 public:
  explicit UnitTally(const Puzzle& puzzle) : p_(puzzle), counts_(static_cast<std::size_t>(puzzle.gridSize) + 1) {}

  int Row(int r);
  int Col(int c);
  int Box(int b);
  int PGroup(int p);
  int Window(int w);
  // Both main diagonals together.
  int Diagonals();

 private:
  // The tally of the unit whose k-th cell is cellAt(k) (a row-major index).
  template <typename CellAt>
  int Unit(CellAt cellAt);

  const Puzzle& p_;
  std::vector<int> counts_;  // index 0 collects empty cells, 1..N the digits
};

// Adjacent pairs of filled cells that break the NC+ rule: one for digits that
// differ by 1, one more for digits that differ by N-1 (1 beside N).
int NeighbourErrors(const Puzzle& puzzle);

// The sum of the tallies of every row, column and box, and of the position
// groups (P), windows (W), diagonals (X) and neighbour pairs (NC+) in force.
// 0 exactly when the grid is full and obeys every active rule.
int GridErrors(const Puzzle& puzzle);

// The tallies of the units that a swap of (r, c1) and (r, c2) can change:
// the two columns and the two boxes (each once when they coincide). Rows are
// not tallied: the random search keeps every row a permutation.
int SwapErrors(const Puzzle& puzzle, int r, int c1, int c2);

}  // namespace quillion
