#include "grade/solution_check.h"

#include "cnf/cnf_encoder.h"
#include "search/embedded_solver.h"
#include "search/grid_search.h"

namespace quillion {

namespace {

int VariableOf(const Puzzle& pz, int cell, int digit) { return pz.gridSize * cell + digit; }

// The grid of the solver's model: per cell its digit, or the first true
// digit that the cell admits (the formula leaves the digits that NC+ ruled
// out free when they are no candidates).
std::vector<std::uint16_t> ModelGrid(const Puzzle& pz, const EmbeddedSolver& solver) {
  std::vector<std::uint16_t> grid(pz.grid.begin(), pz.grid.end());
  for (int cell = 0; cell < pz.cellCount; ++cell) {
    if (grid[cell] != 0) continue;
    for (int digit = 1; digit <= pz.gridSize; ++digit) {
      if (BigTest(pz.cellCands[cell], digit - 1) && solver.Value(VariableOf(pz, cell, digit))) {
        grid[cell] = static_cast<std::uint16_t>(digit);
        break;
      }
    }
  }
  return grid;
}

}  // namespace

SolutionCheck CheckSolutions(const Puzzle& puzzle, GridSearch& search, const std::function<bool()>& stop) {
  SearchResult searched = search.Count(puzzle, GridSearch::DefaultBudget(puzzle));
  switch (searched.count) {
    case SolutionCount::None:
      return {Solutions::None, {}};
    case SolutionCount::One:
      return {Solutions::One, std::move(searched.solution)};
    case SolutionCount::Several:
      return {Solutions::Several, {}};
    case SolutionCount::Unknown:
      break;
  }
  // The compact form is never the larger, so it tells first whether the
  // formula fits at all (a count takes a third of a second at 441x441).
  if (CountClauses(puzzle, AtMostOneForm::Compact) > kMaxFormulaClauses) return {Solutions::Unsettled, {}};
  const AtMostOneForm form = CountClauses(puzzle, AtMostOneForm::Pairwise) > kMaxFormulaClauses
                                 ? AtMostOneForm::Compact
                                 : AtMostOneForm::Pairwise;
  EmbeddedSolver solver;
  solver.Load(puzzle, /*searchFirst=*/false, form, stop);
  EmbeddedSolver::Result first = solver.Solve(stop);
  if (first == EmbeddedSolver::Result::Stopped) return {Solutions::Stopped, {}};
  if (first == EmbeddedSolver::Result::Unsatisfiable) return {Solutions::None, {}};
  std::vector<std::uint16_t> solution = ModelGrid(puzzle, solver);
  std::vector<int> blocking;
  for (int cell = 0; cell < puzzle.cellCount; ++cell) blocking.push_back(-VariableOf(puzzle, cell, solution[cell]));
  solver.AddBlockingClause(blocking);
  switch (solver.Solve(stop)) {
    case EmbeddedSolver::Result::Stopped:
      return {Solutions::Stopped, {}};
    case EmbeddedSolver::Result::Satisfiable:
      return {Solutions::Several, {}};
    case EmbeddedSolver::Result::Unsatisfiable:
      break;
  }
  return {Solutions::One, std::move(solution)};
}

}  // namespace quillion
