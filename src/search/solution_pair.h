// Two solutions of a puzzle, or proof that it has one or none, for a batch
// line that needs no particular model: any checked solution serves, and
// the question is only whether a second one exists.
//
//   1. the search of the grid (grid_search.h), up to two solutions, within
//      its default budget;
//   2. where it gives up (hard grids, and grids above 64x64 that it does
//      not search): CaDiCaL on the compact formula of the puzzle (its
//      givens and the candidates they leave) for a first model, then the
//      first solution blocked and its values as the solver's phases, for a
//      second one: where another solution exists it mostly differs in a
//      few cells, and the solver starts its search next to them.
//
// Every grid that comes back keeps the rules in force and the puzzle's
// digits (checked here, whoever found it); a grid that does not makes the
// answer Unknown, as does a stop or a formula too large to take.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/puzzle.h"
#include "search/embedded_solver.h"
#include "search/grid_search.h"

namespace quillion {

struct SolutionPair {
  SolutionCount count = SolutionCount::Unknown;
  std::vector<std::uint16_t> first;   // One, Several: a solution, row-major, digits 1..N
  std::vector<std::uint16_t> second;  // Several, when the SAT solver found it: another solution
};

// The puzzle's grid (its digits) and its candidates; solver holds the
// compact formula afterwards (Load drops what it held). stop is asked now
// and then; true ends the work as Unknown.
SolutionPair FindTwoSolutions(const Puzzle& puzzle, EmbeddedSolver& solver, const std::function<bool()>& stop);

// Whether grid solves the givens on the puzzle's shape under its rules: full,
// every rule in force kept, every given in place.
bool SolvesGivens(const Puzzle& shape, std::span<const std::uint16_t> givens, std::span<const std::uint16_t> grid);

}  // namespace quillion
