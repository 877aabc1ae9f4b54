/*
 * Rejects a grid by its size, then cell by cell, and builds a puzzle for RulesHold only once those
 * tests pass.
 */
#include "search/checked_solution.h"

#include "model/validate_grid.h"

namespace quillion {

bool SolvesGivens(const Puzzle& shape, std::span<const std::uint16_t> givens, std::span<const std::uint16_t> grid) {
  // Equal sizes let the loop index both spans with one cell number.
  if (grid.size() != static_cast<std::size_t>(shape.cellCount) || givens.size() != grid.size()) return false;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    // An unfilled cell (0) fails here, even where no given is broken.
    if (grid[cell] < 1 || grid[cell] > shape.gridSize) return false;
    if (givens[cell] != 0 && givens[cell] != grid[cell]) return false;
  }
  Puzzle filled;
  filled.Resize(shape.boxRows, shape.boxCols);
  filled.rules = shape.rules;
  filled.grid.assign(grid.begin(), grid.end());
  return RulesHold(filled, filled.RulesInEffect());
}

}  // namespace quillion
