// Whether a position has no solution, exactly one or several, for the rater
// and the hint, through the solver's public interfaces: the search of the
// grid first (search/grid_search.h, fast up to 64 x 64), and when it gives
// up, the SAT solver in this process (search/embedded_solver.h): one
// solution, then the same formula with that solution blocked.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/puzzle.h"
#include "search/grid_search.h"

namespace quillion {

enum class Solutions { None, One, Several, Stopped, Unsettled };

struct SolutionCheck {
  Solutions count = Solutions::Stopped;
  std::vector<std::uint16_t> solution;  // One: the grid, row-major, digits 1..N
};

// The solutions of the puzzle's grid under its rules; its candidates are
// taken as they are (rebuild them first). stop is asked now and then while
// the SAT solver takes the formula and runs; true ends the count with
// Stopped. The formula goes in pairwise, or in the compact form where that
// is too large (only the count and a unique solution are read, and those
// are the same); beyond kMaxFormulaClauses even so, the count is Unsettled.
// search: the caller's, so that its tables for the shape and rules are kept
// from one puzzle to the next.
SolutionCheck CheckSolutions(const Puzzle& puzzle, GridSearch& search, const std::function<bool()>& stop);

}  // namespace quillion
