#include "solver/embedded_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "cnf/cnf_encoder.h"

namespace quillion {

namespace {

// Asks the stop function on CaDiCaL's behalf.
class StopAsker final : public CaDiCaL::Terminator {
 public:
  explicit StopAsker(const std::function<bool()>& stop) : stop_(stop) {}
  bool terminate() override { return stop_(); }

 private:
  const std::function<bool()>& stop_;
};

}  // namespace

struct EmbeddedSolver::Instance {
  CaDiCaL::Solver solver;
};

EmbeddedSolver::EmbeddedSolver() = default;
EmbeddedSolver::~EmbeddedSolver() = default;

void EmbeddedSolver::Reset(AtMostOneForm form) {
  instance_ = std::make_unique<Instance>();
  CaDiCaL::Solver& solver = instance_->solver;
  // As quillion-sat: quiet, the options for satisfiable formulas, and no
  // chronological backtracking.
  solver.set("quiet", 1);
  solver.configure("sat");
  solver.set("chrono", 0);
  solver.set("profile", 0);  // no clock readings around every phase
  dense_.clear();
  denseCount_ = 0;
  form_ = form;
  blocking_.clear();
  searched_.reset();
}

void EmbeddedSolver::Load(const Puzzle& puzzle, bool searchFirst, AtMostOneForm form) {
  if (searchFirst) {
    SearchResult result = search_.Count(puzzle, GridSearch::DefaultBudget(puzzle));
    if (result.count == SolutionCount::None || result.count == SolutionCount::One) {
      instance_.reset();
      blocking_.clear();
      searched_ = std::move(result);
      gridSize_ = puzzle.gridSize;
      return;
    }
  }
  Reset(form);
  EmitClauses(puzzle, *this);
}

bool EmbeddedSolver::HasFormula() const { return instance_ != nullptr || searched_.has_value(); }

void EmbeddedSolver::Clear() {
  instance_.reset();
  dense_ = {};
  denseCount_ = 0;
  blocking_ = {};
  searched_.reset();
}

int EmbeddedSolver::Dense(int literal) {
  const int var = std::abs(literal);
  if (static_cast<std::size_t>(var) >= dense_.size()) dense_.resize(static_cast<std::size_t>(var) + 1, 0);
  int& dense = dense_[static_cast<std::size_t>(var)];
  if (dense == 0) dense = ++denseCount_;
  return literal < 0 ? -dense : dense;
}

void EmbeddedSolver::AtLeastOne(std::span<const int> vars) {
  CaDiCaL::Solver& solver = instance_->solver;
  for (int v : vars) solver.add(Dense(v));
  solver.add(0);
}

void EmbeddedSolver::AtMostOne(std::span<const int> vars) {
  if (vars.size() < 2) return;  // no clause, and no variable numbered for it
  denseVars_.clear();
  for (int v : vars) denseVars_.push_back(Dense(v));
  AtMostOneOfDense(denseVars_);
}

void EmbeddedSolver::AtMostOneOfDense(const std::vector<int>& vars) {
  const std::size_t m = vars.size();
  if (form_ == AtMostOneForm::Pairwise || m <= static_cast<std::size_t>(kLongestPairwiseList)) {
    for (std::size_t i = 0; i + 1 < m; ++i) {
      for (std::size_t j = i + 1; j < m; ++j) AddBinary(-vars[i], -vars[j]);
    }
    return;
  }
  // The product form: a variable at (i, j) implies row i and column j.
  const std::size_t columns = static_cast<std::size_t>(ProductColumns(static_cast<std::int64_t>(m)));
  const std::size_t rows = (m + columns - 1) / columns;
  std::vector<int> row(rows), column(columns);
  for (int& v : row) v = ++denseCount_;
  for (int& v : column) v = ++denseCount_;
  for (std::size_t k = 0; k < m; ++k) {
    AddBinary(-vars[k], row[k / columns]);
    AddBinary(-vars[k], column[k % columns]);
  }
  AtMostOneOfDense(row);
  AtMostOneOfDense(column);
}

void EmbeddedSolver::AddBinary(int a, int b) {
  CaDiCaL::Solver& solver = instance_->solver;
  solver.add(a);
  solver.add(b);
  solver.add(0);
}

void EmbeddedSolver::NotBoth(int a, int b) {
  CaDiCaL::Solver& solver = instance_->solver;
  solver.add(Dense(-a));
  solver.add(Dense(-b));
  solver.add(0);
}

void EmbeddedSolver::AddClause(std::span<const int> literals) {
  if (searched_) throw std::logic_error("a clause for a formula that a search settled");
  CaDiCaL::Solver& solver = instance_->solver;
  for (int literal : literals) solver.add(Dense(literal));
  solver.add(0);
}

void EmbeddedSolver::AddBlockingClause(std::span<const int> literals) {
  if (searched_) {
    for (int literal : literals) {
      if (literal > 0) throw std::logic_error("a blocking clause with an unnegated literal");
    }
  } else {
    AddClause(literals);
  }
  blocking_.emplace_back(literals.begin(), literals.end());
}

void EmbeddedSolver::Assume(int literal) {
  if (searched_) throw std::logic_error("an assumption for a formula that a search settled");
  instance_->solver.assume(Dense(literal));
}

void EmbeddedSolver::PreferPhase(int literal) {
  if (searched_) throw std::logic_error("a phase for a formula that a search settled");
  instance_->solver.phase(Dense(literal));
}

bool EmbeddedSolver::SearchedValue(int var) const {
  const std::vector<std::uint16_t>& grid = searched_->solution;
  const int cell = (var - 1) / gridSize_;
  if (var <= 0 || static_cast<std::size_t>(cell) >= grid.size()) return false;
  return grid[static_cast<std::size_t>(cell)] == (var - 1) % gridSize_ + 1;
}

void EmbeddedSolver::LimitConflicts(int conflicts) {
  if (!searched_) instance_->solver.limit("conflicts", conflicts);
}

EmbeddedSolver::Result EmbeddedSolver::Solve(const std::function<bool()>& stop) {
  if (searched_) {
    // The one grid, or none; every other variable false satisfies what
    // the formula says of it (nothing, or that it is false). A blocking
    // clause that the grid breaks leaves no model at all.
    if (searched_->count == SolutionCount::None) return Result::Unsatisfiable;
    for (const std::vector<int>& clause : blocking_) {
      const bool kept =
          std::any_of(clause.begin(), clause.end(), [&](int literal) { return !SearchedValue(-literal); });
      if (!kept) return Result::Unsatisfiable;
    }
    return Result::Satisfiable;
  }
  CaDiCaL::Solver& solver = instance_->solver;
  int result = 0;
  if (stop) {
    StopAsker asker(stop);
    solver.connect_terminator(&asker);
    result = solver.solve();
    solver.disconnect_terminator();
  } else {
    result = solver.solve();
  }
  return result == 10 ? Result::Satisfiable : result == 20 ? Result::Unsatisfiable : Result::Stopped;
}

bool EmbeddedSolver::Value(int var) const {
  if (searched_) return SearchedValue(var);
  if (var <= 0 || static_cast<std::size_t>(var) >= dense_.size() || dense_[static_cast<std::size_t>(var)] == 0) {
    return false;
  }
  const int dense = dense_[static_cast<std::size_t>(var)];
  return instance_->solver.val(dense) > 0;
}

}  // namespace quillion
