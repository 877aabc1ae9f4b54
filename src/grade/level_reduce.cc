/*
 * Thins a filled grid in one pass over the given cells, clearing each symmetry orbit and keeping
 * the removal only if the solver still reaches the known solution.
 */
#include "grade/level_reduce.h"

#include <algorithm>

#include "generate/symmetry.h"

namespace quillion {

bool ReduceToCeiling(Puzzle& puzzle, const std::vector<std::uint16_t>& solution, const LevelReduction& reduction,
                     CeilingSolver& solver, StopPoll& stop, const std::function<void(int givens)>& onTrial) {
  const int n = puzzle.gridSize;
  int givens = static_cast<int>(std::count_if(puzzle.grid.begin(), puzzle.grid.end(), [](auto v) { return v != 0; }));
  Puzzle trial = puzzle;
  for (int cell : reduction.order) {
    if (puzzle.grid[cell] == 0) continue;
    if (onTrial) onTrial(givens);
    const Orbit orbit = OrbitOf(n, reduction.symmetry, cell);
    // Solve leaves its digits in trial.grid, so each trial starts from the last grid kept.
    trial.grid = puzzle.grid;
    for (int i : orbit) trial.grid[i] = 0;
    const CeilingVerdict verdict = solver.Solve(trial, stop);
    if (verdict == CeilingVerdict::Stopped) return false;
    if (verdict != CeilingVerdict::Solved || trial.grid != solution) continue;
    int emptied = 0;
    for (int i : orbit) {
      // Images may be empty already, so only filled cells count.
      emptied += puzzle.grid[i] != 0 ? 1 : 0;
      puzzle.grid[i] = 0;
    }
    givens -= emptied;
  }
  return true;
}

}  // namespace quillion
