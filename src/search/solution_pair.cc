/*
 * Settles whether a puzzle has no solution, one or several, and hands back only grids that pass
 * SolvesGivens. The grid search goes first; the SAT solver is loaded only when that search gives
 * up. The SAT path solves, reads the model into a grid, blocks that grid and solves the same
 * instance again, so the second result is about solutions other than the first. The count starts
 * as Unknown, and an early return without a verdict leaves it so.
 */
#include "search/solution_pair.h"

#include <optional>

#include "cnf/cnf_encoder.h"
#include "model/validate_grid.h"

namespace quillion {

namespace {

// The model's grid: per empty cell the candidate whose variable is true
// (only candidates: under NC+ a variable of another digit occurs only
// negated, and the solver may leave it true), nothing when a cell has none.
std::optional<std::vector<std::uint16_t>> ModelGrid(const Puzzle& p, const EmbeddedSolver& solver) {
  const int n = p.gridSize;
  std::vector<std::uint16_t> grid = p.grid;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (grid[cell] != 0) continue;
    for (int d = 1; d <= n && grid[cell] == 0; ++d) {
      // Digit d of a cell is variable n * cell + d, while its candidate bit is d - 1: with n = 9,
      // digit 3 of cell 10 is variable 93 and bit 2.
      if (BigTest(p.cellCands[cell], d - 1) && solver.Value(n * cell + d)) grid[cell] = static_cast<std::uint16_t>(d);
    }
    if (grid[cell] == 0) return std::nullopt;
  }
  return grid;
}

// A solution found by the SAT solver, checked; nothing without a checked one.
std::optional<std::vector<std::uint16_t>> SolveForGrid(const Puzzle& p, EmbeddedSolver& solver,
                                                       const std::function<bool()>& stop, bool& unsatisfiable) {
  const EmbeddedSolver::Result result = solver.Solve(stop);
  // Set anew by each call, so a caller can tell a proof from a stop or a rejected model, which
  // also return nothing.
  unsatisfiable = result == EmbeddedSolver::Result::Unsatisfiable;
  if (result != EmbeddedSolver::Result::Satisfiable) return std::nullopt;
  std::optional<std::vector<std::uint16_t>> grid = ModelGrid(p, solver);
  if (!grid || !SolvesGivens(p, p.grid, *grid)) return std::nullopt;
  return grid;
}

}  // namespace

bool SolvesGivens(const Puzzle& shape, std::span<const std::uint16_t> givens, std::span<const std::uint16_t> grid) {
  if (grid.size() != static_cast<std::size_t>(shape.cellCount) || givens.size() != grid.size()) return false;
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    if (grid[cell] < 1 || grid[cell] > shape.gridSize) return false;
    if (givens[cell] != 0 && givens[cell] != grid[cell]) return false;
  }
  Puzzle filled;
  filled.Resize(shape.boxRows, shape.boxCols);
  filled.rules = shape.rules;
  filled.grid.assign(grid.begin(), grid.end());
  return RulesHold(filled, filled.RulesInEffect());
}

SolutionPair FindTwoSolutions(const Puzzle& p, EmbeddedSolver& solver, const std::function<bool()>& stop) {
  SolutionPair pair;
  SearchQuestion question;
  question.givens = p.grid;
  question.candidates = p.cellCands;
  question.limit = 2;
  question.budget = GridSearch::DefaultBudget(p);
  question.stop = stop ? &stop : nullptr;
  SearchAnswer searched = solver.Search().Run(p, p.rules, question);
  const SolutionCount count = CountOf(searched);
  if (count == SolutionCount::None) {
    pair.count = count;
    return pair;
  }
  // One or Several here. For Several, second stays empty, since the search keeps only the first
  // grid it finds.
  if (count != SolutionCount::Unknown) {
    if (!SolvesGivens(p, p.grid, searched.first)) return pair;
    pair.count = count;
    pair.first = std::move(searched.first);
    return pair;
  }
  // The search also gives up when stopped, so stop is asked again before the clauses are counted
  // and loaded.
  if ((stop && stop()) || CountClauses(p, AtMostOneForm::Compact) > kMaxFormulaClauses) return pair;

  solver.Load(p, /*searchFirst=*/false, AtMostOneForm::Compact, stop);
  bool unsatisfiable = false;
  std::optional<std::vector<std::uint16_t>> first = SolveForGrid(p, solver, stop, unsatisfiable);
  if (!first) {
    if (unsatisfiable) pair.count = SolutionCount::None;
    return pair;
  }
  const int n = p.gridSize;
  std::vector<int> blocking;
  for (int cell = 0; cell < p.cellCount; ++cell) {
    if (p.grid[cell] != 0) continue;
    // Givens are the same in every solution, so the clause needs only the empty cells: at least
    // one must lose its digit. With n = 9, a 5 in cell 2 adds -23.
    blocking.push_back(-(n * cell + (*first)[cell]));
    for (int d = 1; d <= n; ++d) {
      if (BigTest(p.cellCands[cell], d - 1)) solver.PreferPhase(d == (*first)[cell] ? n * cell + d : -(n * cell + d));
    }
  }
  solver.AddBlockingClause(blocking);
  std::optional<std::vector<std::uint16_t>> second = SolveForGrid(p, solver, stop, unsatisfiable);
  if (second) {
    pair.count = SolutionCount::Several;
    pair.second = std::move(*second);
  } else if (unsatisfiable) {
    // Unsatisfiable with the first grid blocked: no other grid is left.
    pair.count = SolutionCount::One;
  } else {
    return pair;  // stopped, or a model that failed the check: nothing settled
  }
  pair.first = std::move(*first);
  return pair;
}

}  // namespace quillion
