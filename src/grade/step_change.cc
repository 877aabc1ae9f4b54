/*
 * Turns the difference between two positions into lists of cells and digits, and replays such
 * lists on a puzzle. Digits count from 1 in the lists but from 0 in the candidate sets and editing
 * calls, hence the shifts by one.
 */
#include "grade/step_change.h"

namespace quillion {

StepChange ChangeBetween(const Puzzle& before, const Puzzle& after) {
  return ChangeBetween(before.grid, before.cellCands, after);
}

StepChange ChangeBetween(const std::vector<std::uint16_t>& grid, const std::vector<BigInteger>& candidates,
                         const Puzzle& after) {
  StepChange change;
  // Positions of unequal size yield an empty change, the same as no difference.
  if (grid.size() != after.grid.size() || candidates.size() != after.cellCands.size()) return change;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    const int at = static_cast<int>(cell);
    if (grid[cell] == 0 && after.grid[cell] != 0) {
      change.placed.push_back({at, after.grid[cell]});
    } else if (grid[cell] == 0 && after.grid[cell] == 0 && candidates[cell] != after.cellCands[cell]) {
      // Only lost candidates count, gained ones go unrecorded. From digits 2, 5, 7 to 2, 7 the set
      // difference is bit 4, stored as digit 5.
      ForEachBit(BigAndNot(candidates[cell], after.cellCands[cell]), [&](int d) {
        change.eliminated.push_back({at, d + 1});
      });
    }
  }
  return change;
}

void ApplyChange(Puzzle& puzzle, const StepChange& change) {
  const int n = puzzle.gridSize;
  for (const CellDigit& e : change.eliminated) {
    if (e.cell >= 0 && e.cell < puzzle.cellCount && puzzle.grid[e.cell] == 0) {
      puzzle.EliminateCandidate(e.cell / n, e.cell % n, e.digit - 1);
    }
  }
  for (const CellDigit& p : change.placed) {
    if (p.cell >= 0 && p.cell < puzzle.cellCount && puzzle.grid[p.cell] == 0) {
      puzzle.PlaceDigit(p.cell / n, p.cell % n, p.digit - 1);
    }
  }
}

}  // namespace quillion
