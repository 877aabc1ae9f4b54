#include "grade/step_change.h"

namespace quillion {

StepChange ChangeBetween(const Puzzle& before, const Puzzle& after) {
  StepChange change;
  if (before.grid.size() != after.grid.size() || before.cellCands.size() != after.cellCands.size()) return change;
  for (int cell = 0; cell < before.cellCount; ++cell) {
    if (before.grid[cell] == 0 && after.grid[cell] != 0) {
      change.placed.push_back({cell, after.grid[cell]});
    } else if (before.grid[cell] == 0 && after.grid[cell] == 0 && before.cellCands[cell] != after.cellCands[cell]) {
      ForEachBit(BigAndNot(before.cellCands[cell], after.cellCands[cell]),
                 [&](int d) { change.eliminated.push_back({cell, d + 1}); });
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
