// The SAT solver in this process, for batch work: a CaDiCaL instance that
// takes the encoder's clauses directly, with no formula text and no process,
// and keeps them for further solves (blocking clauses, assumptions).
//
// It is set up as the bundled quillion-sat sets up its instance (same
// options, variables numbered densely in the order in which they first
// occur), so that for the same formula both find the same first model.
//
// A puzzle's formula may be answered without SAT solving (Load): when a
// search of the grid finds no solution or exactly one, every model of the
// formula gives that one grid, whichever solver finds it.
//
// The at-most-one lists go in pairwise, as the formula file has them, or in
// the compact form (cnf/at_most_one.h), with fewer clauses by an order of
// magnitude on large grids: the same solutions, but CaDiCaL may come to
// another one first. The compact form is for questions whose answer does
// not depend on which model comes first, and for formulas too large to take
// pairwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "cnf/at_most_one.h"
#include "cnf/clause_sink.h"
#include "model/puzzle.h"
#include "search/grid_search.h"

namespace quillion {

class EmbeddedSolver final : public ClauseSink {
 public:
  EmbeddedSolver();
  ~EmbeddedSolver() override;
  EmbeddedSolver(const EmbeddedSolver&) = delete;
  EmbeddedSolver& operator=(const EmbeddedSolver&) = delete;

  // Drops the formula in hand and starts an empty one, whose at-most-one
  // lists take the form.
  void Reset(AtMostOneForm form = AtMostOneForm::Pairwise);
  // Drops the formula in hand and takes the puzzle's (EmitClauses). With
  // searchFirst, a search of the grid comes first; when it settles the
  // formula (no solution, or exactly one), Solve answers from it, and only
  // blocking clauses may be added. Otherwise the clauses go into CaDiCaL;
  // stop is asked every few hundred of them (millions take seconds), and
  // once it says yes the rest stays out and Solve answers Stopped until the
  // next Reset or Load (LoadStopped).
  void Load(const Puzzle& puzzle, bool searchFirst, AtMostOneForm form = AtMostOneForm::Pairwise,
            const std::function<bool()>& stop = {});
  // Whether stop ended the last Load before all its clauses went in.
  bool LoadStopped() const { return loadStopped_; }
  // Whether Reset has started a formula since construction or Clear.
  bool HasFormula() const;
  // Drops the formula and its memory. An instance of millions of clauses
  // takes CaDiCaL a second or more to free: one of more than 250,000 is
  // freed on a thread of its own, here and wherever one is dropped, so that
  // a command that drops it (a stop, the end of the program) does not wait.
  void Clear();

  void AtLeastOne(std::span<const int> vars) override;
  void AtMostOne(std::span<const int> vars) override;
  void NotBoth(int a, int b) override;

  // A clause over the encoder's literals (variables above N^3 are free for
  // the caller's own use). Not on a formula that a search settled.
  void AddClause(std::span<const int> literals);
  // A blocking clause (negated literals only): added, and kept for the
  // check of later models.
  void AddBlockingClause(std::span<const int> literals);
  const std::vector<std::vector<int>>& BlockingClauses() const { return blocking_; }

  // A literal that holds for the next Solve only. Not on a formula that a
  // search settled.
  void Assume(int literal);

  // The value the solver tries first for the literal's variable, in every
  // later Solve: the literal true.
  void PreferPhase(int literal);

  enum class Result { Satisfiable, Unsatisfiable, Stopped };
  // The next Solve ends as Stopped after this many conflicts of the solver:
  // a bound on its work that, unlike a time limit, gives the same answer on
  // every machine.
  void LimitConflicts(int conflicts);
  // Solves the formula under the assumptions made since the last Solve.
  // stop is asked now and then while the search runs; true ends it. An
  // instance of more than a million clauses is solved on a thread of its
  // own while this thread asks stop every 10 ms, since CaDiCaL looks at it
  // only between the steps of its search and some take a second there: a
  // stop then gives the formula up at once (as Clear does; Solve answers
  // Stopped and clauses go nowhere until the next Reset or Load), and the
  // solver ends on its own.
  Result Solve(const std::function<bool()>& stop = {});
  // After Satisfiable: whether the variable is true in the model. A variable
  // that occurs in no clause is false.
  bool Value(int var) const;

  // The search of the grid, for questions of the caller's own.
  GridSearch& Search() { return search_; }

 private:
  int Dense(int literal);
  // While a Load's clauses go in: whether they are left out from now on.
  bool LoadEnds();
  Result SolveAside(const std::function<bool()>& stop);
  static Result ResultOf(int cadicalResult);
  // The clause (a b) over literals of the instance.
  void AddBinary(int a, int b);
  // At most one of these variables of the instance, in the form in force.
  void AtMostOneOfDense(const std::vector<int>& vars);
  // On a formula that a search settled: the model's value of the variable.
  bool SearchedValue(int var) const;

  struct Instance;
  std::unique_ptr<Instance> instance_;
  GridSearch search_;
  std::optional<SearchResult> searched_;  // the search settled the formula
  int gridSize_ = 0;
  std::vector<int> dense_;  // per encoder variable its number in the instance, 0 before its first use
  int denseCount_ = 0;      // the counters' own variables take numbers here too, and have no encoder number
  AtMostOneForm form_ = AtMostOneForm::Pairwise;
  std::vector<int> denseVars_;  // the list in hand
  std::vector<std::vector<int>> blocking_;
  const std::function<bool()>* loadStop_ = nullptr;  // during a Load only
  unsigned loadCalls_ = 0;
  bool loadStopped_ = false;
};

}  // namespace quillion
