/*
 * Asks a SAT solver whether a puzzle has a solution other than a known one. Start takes the known
 * solution and turns it into a clause that excludes it, Ask can then be called for varying givens,
 * and End retires the clause. Where the rule clauses are few enough they stay in the solver from
 * one Start to the next; otherwise each Ask loads the puzzle's whole formula and drops it
 * afterwards.
 */
#include "solver/uniqueness_oracle.h"

#include <algorithm>

#include "cnf/cnf_encoder.h"
#include "generate/tallies.h"
#include "solver/answer_check.h"
#include "solver/solver_messages.h"

namespace quillion {

namespace {

constexpr char kAnswerDropsGivensMessage[] = "ERROR: SAT-solver's answer does not keep the givens. Result is invalid!";

}  // namespace

bool UniquenessOracle::KeepsRulesOf(const Puzzle& p) const {
  return keepsRules_ && ruleClauses_ <= maxKeptRuleClauses_ && boxRows_ == p.boxRows && boxCols_ == p.boxCols &&
         variants_ == p.variants;
}

void UniquenessOracle::Start(const Puzzle& puzzle, const std::vector<std::uint16_t>& solution) {
  End();
  const int n = puzzle.gridSize;
  exclusion_.clear();
  // Digit d in cell c is variable n * c + d: with n = 9, digit 4 in cell 10 is 94, so the clause
  // gets -94. The clause holds once at least one cell differs from the solution.
  for (int cell = 0; cell < puzzle.cellCount; ++cell) exclusion_.push_back(-(n * cell + solution[cell]));
  answer_ = puzzle;
  if (!KeepsRulesOf(puzzle)) {
    // The rules alone: the formula of the empty grid with every candidate.
    std::fill(answer_.grid.begin(), answer_.grid.end(), 0);
    answer_.RebuildCandidates();
    ruleClauses_ = CountClauses(answer_);
    keepsRules_ = ruleClauses_ <= maxKeptRuleClauses_;
    boxRows_ = puzzle.boxRows;
    boxCols_ = puzzle.boxCols;
    variants_ = puzzle.variants;
    solver_.Clear();
    if (keepsRules_) {
      solver_.Reset();
      EmitClauses(answer_, solver_);
      // Selectors are numbered above the puzzle's variables so that they never collide with a
      // cell's digit.
      nextSelector_ = puzzle.varCount + 1;
    }
  }
  selector_ = 0;
  if (keepsRules_) {
    selector_ = nextSelector_++;
    std::vector<int> clause = exclusion_;
    // With -selector_ in it, the exclusion binds only while the selector is assumed true.
    clause.push_back(-selector_);
    solver_.AddClause(clause);
  }
  started_ = true;
}

void UniquenessOracle::End() {
  if (!started_) return;
  if (selector_ != 0) {
    // The unit clause satisfies this exclusion for good, so it cannot restrict questions about a
    // later solution.
    const int off = -selector_;
    solver_.AddClause({&off, 1});
  }
  started_ = false;
}

UniquenessOracle::Verdict UniquenessOracle::Ask(const Puzzle& puzzle, const std::function<bool()>& stop) {
  message_.clear();
  const int n = puzzle.gridSize;
  if (keepsRules_) {
    solver_.Assume(selector_);
    for (int cell = 0; cell < puzzle.cellCount; ++cell) {
      // Givens are assumed rather than added as clauses, so the next Ask can use other givens on
      // the same rules.
      if (puzzle.grid[cell] != 0) solver_.Assume(n * cell + puzzle.grid[cell]);
    }
    clauses_ = ruleClauses_ + 1;
    return Judge(solver_.Solve(stop), puzzle);
  }
  clauses_ = CountClauses(puzzle) + 1;
  if (clauses_ > kMaxFormulaClauses) {
    message_ = FormulaTooLargeMessage(clauses_);
    return Verdict::Failed;
  }
  solver_.Reset();
  EmitClauses(puzzle, solver_);
  solver_.AddClause(exclusion_);
  const Verdict verdict = Judge(solver_.Solve(stop), puzzle);
  // Cleared only after Judge, which still reads the model from the solver.
  solver_.Clear();
  return verdict;
}

UniquenessOracle::Verdict UniquenessOracle::Judge(EmbeddedSolver::Result result, const Puzzle& puzzle) {
  // This means that nothing but the excluded solution can fit; whether that one fits the puzzle is
  // not tested here.
  if (result == EmbeddedSolver::Result::Unsatisfiable) return Verdict::Unique;
  if (result == EmbeddedSolver::Result::Stopped) return Verdict::Stopped;
  // A second solution: checked as any answer of a solver is. A pruned
  // formula leaves the digits it does not admit free (NC+ names them, negated
  // only), so only the admitted ones are read, as ReadModel reads them.
  const int n = puzzle.gridSize;
  const std::vector<BigInteger> admitted = keepsRules_ ? std::vector<BigInteger>() : AdmittedDigits(puzzle);
  bool complete = true;
  for (int cell = 0; cell < puzzle.cellCount; ++cell) {
    int digit = 0;
    for (int d = 1; d <= n; ++d) {
      // With kept rules admitted is empty, and the short circuit keeps it from being indexed.
      if ((keepsRules_ || BigTest(admitted[cell], d - 1)) && solver_.Value(n * cell + d)) digit = d;
    }
    answer_.grid[cell] = static_cast<std::uint16_t>(digit);
    complete &= digit != 0;
  }
  if (!complete) {
    message_ = kNoCompleteAnswerMessage;
  } else if (GridErrors(answer_) != 0) {
    message_ = kAnswerBreaksRulesMessage;
  } else if (!SatisfiedBy(answer_, exclusion_)) {
    message_ = kAnswerExcludedMessage;
  } else {
    // The loop stops at the first given that the answer changed.
    for (int cell = 0; cell < puzzle.cellCount && message_.empty(); ++cell) {
      if (puzzle.grid[cell] != 0 && puzzle.grid[cell] != answer_.grid[cell]) message_ = kAnswerDropsGivensMessage;
    }
  }
  return message_.empty() ? Verdict::Another : Verdict::Failed;
}

}  // namespace quillion
