#include "search/embedded_solver.h"

#include <cadical.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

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

// An instance of more clauses is freed on a thread of its own: CaDiCaL
// frees a million of them in some 100 ms.
constexpr std::int64_t kFreeAsideClauses = 250'000;
// An instance of more clauses is solved on a thread of its own: CaDiCaL
// looks at its terminator only between the steps of its search, and some
// take long (the garbage collection of a reduce: a second and more on ten
// million clauses). The reduction's kept rules (kMaxKeptRuleClauses) stay
// below, so that its thousands of short questions start no thread.
constexpr std::int64_t kSolveAsideClauses = 1'000'000;

// How often a solve on a thread of its own asks its stop.
constexpr std::chrono::milliseconds kAsideStopPoll{10};

}  // namespace

struct EmbeddedSolver::Instance {
  CaDiCaL::Solver solver;
  std::int64_t clauses = 0;  // added through this class
};

namespace {

// Drops the instance; a large one on a thread of its own, which nobody waits
// for (the end of the program ends it too). Without a thread, here.
template <typename Instance>
void FreeAside(std::unique_ptr<Instance> instance) {
  if (instance == nullptr || instance->clauses <= kFreeAsideClauses) return;
  try {
    std::thread([dropped = std::move(instance)]() mutable { dropped.reset(); }).detach();
  } catch (const std::system_error&) {
    // The lambda, and the instance with it, went when the thread did not start.
  }
}

}  // namespace

EmbeddedSolver::EmbeddedSolver() = default;
EmbeddedSolver::~EmbeddedSolver() { FreeAside(std::move(instance_)); }

void EmbeddedSolver::Reset(AtMostOneForm form) {
  FreeAside(std::move(instance_));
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
  loadStopped_ = false;
}

void EmbeddedSolver::Load(const Puzzle& puzzle, bool searchFirst, AtMostOneForm form,
                          const std::function<bool()>& stop) {
  if (searchFirst) {
    SearchResult result = search_.Count(puzzle, GridSearch::DefaultBudget(puzzle));
    if (result.count == SolutionCount::None || result.count == SolutionCount::One) {
      FreeAside(std::move(instance_));
      blocking_.clear();
      searched_ = std::move(result);
      gridSize_ = puzzle.gridSize;
      loadStopped_ = false;
      return;
    }
  }
  Reset(form);
  loadStop_ = stop ? &stop : nullptr;
  EmitClauses(puzzle, *this);
  loadStop_ = nullptr;
}

bool EmbeddedSolver::LoadEnds() {
  if (loadStopped_) return true;
  if (loadStop_ == nullptr || (++loadCalls_ & 255u) != 0) return false;
  loadStopped_ = (*loadStop_)();
  return loadStopped_;
}

bool EmbeddedSolver::HasFormula() const { return instance_ != nullptr || searched_.has_value(); }

void EmbeddedSolver::Clear() {
  FreeAside(std::move(instance_));
  loadStopped_ = false;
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
  if (LoadEnds()) return;
  CaDiCaL::Solver& solver = instance_->solver;
  for (int v : vars) solver.add(Dense(v));
  solver.add(0);
  ++instance_->clauses;
}

void EmbeddedSolver::AtMostOne(std::span<const int> vars) {
  if (vars.size() < 2 || LoadEnds()) return;  // no clause, and no variable numbered for it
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
  ++instance_->clauses;
}

void EmbeddedSolver::NotBoth(int a, int b) {
  if (LoadEnds()) return;
  const int first = Dense(-a);  // numbered in this order, as quillion-sat numbers them
  const int second = Dense(-b);
  AddBinary(first, second);
}

void EmbeddedSolver::AddClause(std::span<const int> literals) {
  if (searched_) throw std::logic_error("a clause for a formula that a search settled");
  if (instance_ == nullptr) return;  // given up by a stop
  CaDiCaL::Solver& solver = instance_->solver;
  for (int literal : literals) solver.add(Dense(literal));
  solver.add(0);
  ++instance_->clauses;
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
  if (instance_ != nullptr) instance_->solver.assume(Dense(literal));
}

void EmbeddedSolver::PreferPhase(int literal) {
  if (searched_) throw std::logic_error("a phase for a formula that a search settled");
  if (instance_ != nullptr) instance_->solver.phase(Dense(literal));
}

bool EmbeddedSolver::SearchedValue(int var) const {
  const std::vector<std::uint16_t>& grid = searched_->solution;
  const int cell = (var - 1) / gridSize_;
  if (var <= 0 || static_cast<std::size_t>(cell) >= grid.size()) return false;
  return grid[static_cast<std::size_t>(cell)] == (var - 1) % gridSize_ + 1;
}

void EmbeddedSolver::LimitConflicts(int conflicts) {
  if (!searched_ && instance_ != nullptr) instance_->solver.limit("conflicts", conflicts);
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
  if (loadStopped_ || instance_ == nullptr) return Result::Stopped;
  if (stop && instance_->clauses > kSolveAsideClauses) return SolveAside(stop);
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
  return ResultOf(result);
}

EmbeddedSolver::Result EmbeddedSolver::ResultOf(int cadicalResult) {
  return cadicalResult == 10 ? Result::Satisfiable : cadicalResult == 20 ? Result::Unsatisfiable : Result::Stopped;
}

EmbeddedSolver::Result EmbeddedSolver::SolveAside(const std::function<bool()>& stop) {
  // What this thread and the solver's share; the last of them to let go of
  // it frees the instance.
  struct Run final : CaDiCaL::Terminator {
    std::unique_ptr<Instance> instance;
    std::atomic<bool> stopped{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    int result = 0;
    bool terminate() override { return stopped.load(std::memory_order_relaxed); }
  };
  auto run = std::make_shared<Run>();
  run->instance = std::move(instance_);
  run->instance->solver.connect_terminator(run.get());
  std::thread thread;
  try {
    thread = std::thread([run] {
      const int result = run->instance->solver.solve();
      run->instance->solver.disconnect_terminator();
      const std::lock_guard lock(run->mutex);
      run->result = result;
      run->done = true;
      run->ended.notify_one();
    });
  } catch (const std::system_error&) {
    // No thread: on this one, the stop asked by CaDiCaL.
    run->instance->solver.disconnect_terminator();
    instance_ = std::move(run->instance);
    StopAsker asker(stop);
    instance_->solver.connect_terminator(&asker);
    const int result = instance_->solver.solve();
    instance_->solver.disconnect_terminator();
    return ResultOf(result);
  }
  std::unique_lock lock(run->mutex);
  while (!run->ended.wait_for(lock, kAsideStopPoll, [&run] { return run->done; })) {
    lock.unlock();
    const bool stopNow = stop();
    lock.lock();
    if (stopNow && !run->done) {
      // The solver ends at its next look at the terminator, and frees the
      // instance then; the formula is given up here at once.
      run->stopped = true;
      lock.unlock();
      thread.detach();
      Clear();
      return Result::Stopped;
    }
  }
  lock.unlock();
  thread.join();
  instance_ = std::move(run->instance);
  return ResultOf(run->result);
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
