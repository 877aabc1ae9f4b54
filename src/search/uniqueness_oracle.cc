#include "search/uniqueness_oracle.h"

#include <algorithm>

#include "cnf/cnf_encoder.h"
#include "model/tallies.h"
#include "model/validate_grid.h"
#include "search/solver_messages.h"

namespace quillion {

namespace {

constexpr char kAnswerDropsGivensMessage[] = "ERROR: SAT-solver's answer does not keep the givens. Result is invalid!";

}  // namespace

bool UniquenessOracle::KeepsRulesOf(const Puzzle& p) const {
  // A stop may have given the instance up (EmbeddedSolver::Solve).
  return rulesLoaded_ && solver_.HasFormula() && ruleClauses_ <= maxKeptRuleClauses_ && boxRows_ == p.boxRows &&
         boxCols_ == p.boxCols && variants_ == p.rules && regions_ == p.regions && extraRegions_ == p.extraRegions;
}

void UniquenessOracle::Start(const Puzzle& puzzle, const std::vector<std::uint16_t>& solution) {
  End();
  known_ = solution;
  exclusion_.clear();
  for (int cell = 0; cell < puzzle.cellCount; ++cell) exclusion_.push_back(-(puzzle.gridSize * cell + known_[cell]));
  started_ = true;
  searches_ = GridSearch::Searches(puzzle) && puzzle.gridSize <= maxSearchedGridSize_;
  lastUnique_.clear();
  if (searches_) {
    if (std::find(puzzle.grid.begin(), puzzle.grid.end(), 0) == puzzle.grid.end()) {
      lastUnique_ = puzzle.grid;
    } else {
      SearchQuestion question;
      question.givens = puzzle.grid;
      question.firstTries = known_;
      question.limit = 2;
      question.budget = GridSearch::DefaultBudget(puzzle);
      const SolutionCount count = CountOf(Search(puzzle, question));
      if (count == SolutionCount::One) lastUnique_ = puzzle.grid;
      searches_ = count != SolutionCount::Unknown;
    }
  }
  if (!searches_) PlanSat(puzzle);
}

void UniquenessOracle::PlanSat(const Puzzle& puzzle) {
  satPlanned_ = true;
  answer_ = puzzle;
  if (KeepsRulesOf(puzzle)) return;
  // The rules alone: the formula of the empty grid with every candidate.
  std::fill(answer_.grid.begin(), answer_.grid.end(), 0);
  answer_.RebuildCandidates();
  // Pairwise where those rules fit one instance: CaDiCaL answers the
  // questions of a 25x25 reduction in half the time on them. Compact
  // where only that form fits, and for the one-question formulas beyond.
  const std::int64_t pairwise = CountClauses(answer_, AtMostOneForm::Pairwise);
  form_ = pairwise <= maxKeptRuleClauses_ ? AtMostOneForm::Pairwise : AtMostOneForm::Compact;
  ruleClauses_ = form_ == AtMostOneForm::Pairwise ? pairwise : CountClauses(answer_, AtMostOneForm::Compact);
  keepsRules_ = ruleClauses_ <= maxKeptRuleClauses_;
  boxRows_ = puzzle.boxRows;
  boxCols_ = puzzle.boxCols;
  variants_ = puzzle.rules;
  regions_ = puzzle.regions;
  extraRegions_ = puzzle.extraRegions;
  solver_.Clear();
  rulesLoaded_ = false;
}

bool UniquenessOracle::StartSat(const std::function<bool()>& stop) {
  if (keepsRules_ && !rulesLoaded_) {
    // answer_ is the empty grid of the shape here (PlanSat).
    solver_.Load(answer_, /*searchFirst=*/false, form_, stop);
    if (solver_.LoadStopped()) {
      solver_.Clear();  // not all the rules: the next question loads them again
      return false;
    }
    rulesLoaded_ = true;
    nextSelector_ = answer_.varCount + 1;
  }
  satStarted_ = true;
  selector_ = 0;
  if (keepsRules_) {
    const int n = answer_.gridSize;
    for (int cell = 0; cell < answer_.cellCount; ++cell) {
      for (int d = 1; d <= n; ++d) solver_.PreferPhase(d == known_[cell] ? n * cell + d : -(n * cell + d));
    }
    selector_ = nextSelector_++;
    std::vector<int> clause = exclusion_;
    clause.push_back(-selector_);
    solver_.AddClause(clause);
  }
  return true;
}

void UniquenessOracle::End() {
  if (!started_) return;
  if (satStarted_ && selector_ != 0) {
    const int off = -selector_;
    solver_.AddClause({&off, 1});
  }
  started_ = false;
  satPlanned_ = false;
  satStarted_ = false;
  searches_ = false;
}

SearchAnswer UniquenessOracle::Search(const Puzzle& puzzle, const SearchQuestion& question) {
  return search_.Run(puzzle, puzzle.rules, question);
}

UniquenessOracle::SearchVerdict UniquenessOracle::AskSearch(const Puzzle& puzzle, const std::function<bool()>& stop) {
  if (stop && stop()) return SearchVerdict::Stopped;
  SearchQuestion question;
  question.budget = GridSearch::DefaultBudget(puzzle);
  if (stop) question.stop = &stop;
  const auto gaveUp = [&stop] { return stop && stop() ? SearchVerdict::Stopped : SearchVerdict::GaveUp; };
  const bool fewerGivens =
      !lastUnique_.empty() && std::equal(puzzle.grid.begin(), puzzle.grid.end(), lastUnique_.begin(),
                                         [](std::uint16_t v, std::uint16_t unique) { return v == 0 || v == unique; });
  if (!fewerGivens) {
    // Any other puzzle: its solutions counted up to two, the known one first.
    question.givens = puzzle.grid;
    question.firstTries = known_;
    question.limit = 2;
    const SearchAnswer answer = Search(puzzle, question);
    if (answer.gaveUp) return gaveUp();
    if (answer.solutions == 1) lastUnique_ = puzzle.grid;
    return answer.solutions == 1 ? SearchVerdict::Unique : SearchVerdict::Another;
  }
  // Another solution differs from the known one in an emptied cell: the
  // first such cell, the ones before it as they are in the known solution.
  givens_ = puzzle.grid;
  question.limit = 1;
  question.firstTries = known_;  // another solution mostly differs from it in a few cells
  for (int cell = 0; cell < puzzle.cellCount; ++cell) {
    if (puzzle.grid[cell] != 0 || lastUnique_[cell] == 0) continue;
    ruledOut_.assign(1, CellDigit{cell, known_[cell]});
    question.givens = givens_;
    question.ruledOut = ruledOut_;
    const SearchAnswer answer = Search(puzzle, question);
    if (answer.gaveUp) return gaveUp();
    if (answer.solutions > 0) return SearchVerdict::Another;
    givens_[cell] = known_[cell];
  }
  lastUnique_ = puzzle.grid;
  return SearchVerdict::Unique;
}

UniquenessOracle::Verdict UniquenessOracle::Ask(const Puzzle& puzzle, const std::function<bool()>& stop) {
  message_.clear();
  if (searches_) {
    clauses_ = 0;
    switch (AskSearch(puzzle, stop)) {
      case SearchVerdict::Unique:
        return Verdict::Unique;
      case SearchVerdict::Another:
        return Verdict::Another;
      case SearchVerdict::Stopped:
        return Verdict::Stopped;
      case SearchVerdict::GaveUp:
        break;  // the SAT solver decides
    }
    if (!satPlanned_) PlanSat(puzzle);
  }
  if (stop && stop()) return Verdict::Stopped;  // before a formula is built for the question
  if (!satStarted_ && !StartSat(stop)) return Verdict::Stopped;
  const int n = puzzle.gridSize;
  if (keepsRules_) {
    solver_.Assume(selector_);
    for (int cell = 0; cell < puzzle.cellCount; ++cell) {
      if (puzzle.grid[cell] != 0) solver_.Assume(n * cell + puzzle.grid[cell]);
    }
    clauses_ = ruleClauses_ + 1;
    return Judge(solver_.Solve(stop), puzzle);
  }
  // The pruned formula of the live state; after a search the candidates
  // were not kept up, so they are rebuilt from the grid.
  Puzzle rebuilt;
  if (searches_) {
    rebuilt = puzzle;
    rebuilt.RebuildCandidates();
  }
  const Puzzle& formula = searches_ ? rebuilt : puzzle;
  clauses_ = CountClauses(formula, form_) + 1;
  if (clauses_ > kMaxFormulaClauses) {
    message_ = FormulaTooLargeMessage(clauses_);
    return Verdict::Failed;
  }
  solver_.Load(formula, /*searchFirst=*/false, form_, stop);
  solver_.AddClause(exclusion_);
  const Verdict verdict = Judge(solver_.Solve(stop), formula);
  solver_.Clear();
  return verdict;
}

UniquenessOracle::Verdict UniquenessOracle::AskRuledOut(const Puzzle& puzzle, const std::function<bool()>& stop) {
  message_.clear();
  if (stop && stop()) return Verdict::Stopped;
  clauses_ = CountClauses(puzzle, AtMostOneForm::Pairwise);
  if (clauses_ > kMaxFormulaClauses) {
    message_ = FormulaTooLargeMessage(clauses_);
    return Verdict::Failed;
  }
  caseSolver_.Load(puzzle, /*searchFirst=*/false, AtMostOneForm::Pairwise, stop);
  // The known digits first: another solution mostly differs from the known
  // one in part of the grid, and CaDiCaL finds it in half the time so.
  const int n = puzzle.gridSize;
  for (int cell = 0; cell < puzzle.cellCount; ++cell) {
    if (puzzle.grid[cell] != 0) continue;
    ForEachBit(puzzle.cellCands[cell], [&](int d) {
      const int var = n * cell + d + 1;
      caseSolver_.PreferPhase(d + 1 == known_[cell] ? var : -var);
    });
  }
  // A grid of the shape and rules to read the model into (its digits are all written).
  if (caseAnswer_.boxRows != puzzle.boxRows || caseAnswer_.boxCols != puzzle.boxCols ||
      caseAnswer_.rules != puzzle.rules || caseAnswer_.grid.size() != puzzle.grid.size()) {
    caseAnswer_ = puzzle;
  }
  const Verdict verdict = JudgeOf(caseSolver_, /*pruned=*/true, caseSolver_.Solve(stop), puzzle, caseAnswer_);
  caseSolver_.Clear();
  return verdict;
}

UniquenessOracle::Verdict UniquenessOracle::Judge(EmbeddedSolver::Result result, const Puzzle& puzzle) {
  return JudgeOf(solver_, !keepsRules_, result, puzzle, answer_);
}

UniquenessOracle::Verdict UniquenessOracle::JudgeOf(const EmbeddedSolver& solver, bool pruned,
                                                    EmbeddedSolver::Result result, const Puzzle& puzzle,
                                                    Puzzle& answer) {
  if (result == EmbeddedSolver::Result::Unsatisfiable) return Verdict::Unique;
  if (result == EmbeddedSolver::Result::Stopped) return Verdict::Stopped;
  // A second solution: checked as any answer of a solver is. A pruned
  // formula leaves the digits it does not admit free (NC+ names them, negated
  // only), so only the admitted ones are read, as ReadModel reads them.
  const int n = puzzle.gridSize;
  const std::vector<BigInteger> admitted = pruned ? AdmittedDigits(puzzle) : std::vector<BigInteger>();
  bool complete = true;
  for (int cell = 0; cell < puzzle.cellCount; ++cell) {
    int digit = 0;
    for (int d = 1; d <= n; ++d) {
      if ((!pruned || BigTest(admitted[cell], d - 1)) && solver.Value(n * cell + d)) digit = d;
    }
    answer.grid[cell] = static_cast<std::uint16_t>(digit);
    complete &= digit != 0;
  }
  if (!complete) {
    message_ = kNoCompleteAnswerMessage;
  } else if (GridErrors(answer) != 0) {
    message_ = kAnswerBreaksRulesMessage;
  } else if (!SatisfiedBy(answer, exclusion_)) {
    message_ = kAnswerExcludedMessage;
  } else {
    for (int cell = 0; cell < puzzle.cellCount && message_.empty(); ++cell) {
      if (puzzle.grid[cell] != 0 && puzzle.grid[cell] != answer.grid[cell]) message_ = kAnswerDropsGivensMessage;
    }
  }
  return message_.empty() ? Verdict::Another : Verdict::Failed;
}

}  // namespace quillion
