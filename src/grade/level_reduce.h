// Thinning a full grid to a puzzle of a level: generate's way to the lower
// levels on grids above 9x9 (grade/generate_puzzle.h).
//
// The cells are visited once in the order given; each filled cell is emptied
// together with its symmetry images (generate/symmetry.h), and the removal is
// kept when the rater's techniques up to the ceiling still solve the puzzle
// (grade/ceiling_solve.h) to the known solution. Such a puzzle has one
// solution, so no solver is asked, and the rater needs no step above the
// ceiling for it. The puzzle is not minimal: a given whose removal the
// techniques cannot make up for may still be one that a solver could spare.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "grade/ceiling_solve.h"
#include "model/puzzle.h"
#include "shell/stop_poll.h"

namespace quillion {

struct LevelReduction {
  std::vector<int> order;  // the cells in the order they are visited
  int symmetry = 0;        // the symmetry code of the orbits
};

// Empties orbits of puzzle.grid (a full grid, or givens that the solver
// solves to solution) as far as the solver allows. onTrial, when given, is
// called before each removal is tried, with the givens left. False when the
// stop ended it (the grid is then the last one kept).
bool ReduceToCeiling(Puzzle& puzzle, const std::vector<std::uint16_t>& solution, const LevelReduction& reduction,
                     CeilingSolver& solver, StopPoll& stop, const std::function<void(int givens)>& onTrial = {});

}  // namespace quillion
