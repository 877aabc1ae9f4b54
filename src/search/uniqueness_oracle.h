// The uniqueness question of the SAT reduction, answered by the solver in
// this process on one instance:
//
//   the rules of the grid            added once, and kept for the next
//                                    reduction of the same size and rules
//   the known solution excluded      one clause per reduction, switched on by
//                                    a selector literal while it lasts
//   the puzzle in hand               its filled cells as assumptions
//
// Each question is one incremental solve: "unsatisfiable" means that the
// puzzle has no solution but the known one, so its solution is unique. Only
// that verdict counts, never which model comes, so the at-most-one lists
// take the compact form (cnf/at_most_one.h) where the pairwise rules would
// not fit one instance. A
// model that comes back is a second solution, and is checked before it is
// believed: a full grid that keeps the rules and the filled cells and differs
// from the known solution. What the solver learns from the rules serves every
// later question. The solver tries the known solution's values first: where
// another solution exists it mostly differs from the known one in a few
// cells, and a reduction of a 25x25 grid takes a third of the time it took
// from the solver's own default values, nearly all of it in finding such
// solutions for the removals refused.
//
// Grids whose rules alone make too large a formula are asked one question
// per instance instead: the pruned formula of the puzzle in hand and the
// exclusion of the known solution.
//
// Grids up to kMaxSearchedGridSize are asked without SAT solving, by a search
// of the grid (grid_search.h). The oracle keeps the last puzzle it found
// unique (at first the start, when it is; a full grid always is): a puzzle
// with fewer givens than that one has another solution exactly when one of
// its solutions differs from the known one in a cell it emptied, so each
// such cell is searched with the known digit ruled out (and the cells before
// it given back). Any other puzzle, one with a given that puzzle lacks, is
// counted on its own: the reduction starts the questions on its first
// attempt, which says nothing of the attempts after it. A search that passes
// its budget leaves the question to the SAT solver.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cnf/at_most_one.h"
#include "model/puzzle.h"
#include "search/embedded_solver.h"
#include "search/grid_search.h"

namespace quillion {

// Above this many clauses the rules are not kept in one instance. A grid of
// 5x5 boxes has 752,500 pairwise (kept so); one of 6x6 boxes 3.3 million
// pairwise and 544,320 compact (kept compact); one of 7x7 boxes 11 million
// and 1.4 million (asked one question per instance).
inline constexpr std::int64_t kMaxKeptRuleClauses = 1'000'000;

// The largest grid side whose questions a search answers: a minimal 16x16
// puzzle takes it a fraction of the SAT solver's time; on 25x25 grids some
// questions run past its budget, and the SAT solver's learnt clauses pay.
inline constexpr int kMaxSearchedGridSize = 16;

class UniquenessOracle {
 public:
  // The largest rule formula kept in one instance (kMaxKeptRuleClauses
  // unless set); takes effect at the next Start on another grid.
  void KeepRulesUpTo(std::int64_t clauses) { maxKeptRuleClauses_ = clauses; }
  // The largest grid side whose questions a search answers
  // (kMaxSearchedGridSize unless set; 0: none); takes effect at the next Start.
  void SearchUpTo(int gridSize) { maxSearchedGridSize_ = gridSize; }

  enum class Verdict {
    Unique,   // no solution but the known one
    Another,  // another solution exists (and passed the check)
    Stopped,  // stop() ended the search
    Failed,   // the solver's answer failed the check, or the formula was refused; see Message()
  };

  // Starts the questions on a puzzle of this size and rules whose solution
  // is known (a full grid that keeps the rules). Ends those of an earlier puzzle.
  void Start(const Puzzle& puzzle, const std::vector<std::uint16_t>& solution);
  // Whether the puzzle (its filled cells; its candidates too for the
  // one-question instances) has a solution other than the known one. stop
  // is asked now and then while the solver searches.
  Verdict Ask(const Puzzle& puzzle, const std::function<bool()>& stop);
  // Ends the questions on the puzzle: its exclusion is switched off for good.
  void End();

  // Whether a puzzle whose candidates rule the known solution out (a digit
  // of it eliminated, by whatever deduction the caller made) has a solution
  // at all: Another when it has one (checked as every model is), Unique when
  // not. Asked on an instance of its own with the pruned formula of those
  // candidates, the known solution's digits tried first; the kept rules are
  // left as they are. Between Start and End.
  Verdict AskRuledOut(const Puzzle& puzzle, const std::function<bool()>& stop);

  // Whether the rules are kept in the instance.
  bool KeepsRules() const { return keepsRules_; }
  // Whether a search of the grid answers the questions (decided at Start).
  bool Searches() const { return searches_; }
  // Whether the questions need only the filled cells, no candidates: the
  // search answers them, or the rules are kept.
  bool TakesGivensOnly() const { return searches_ || keepsRules_; }
  // Why the last question failed.
  const std::string& Message() const { return message_; }
  // The clauses of the formula of the last question; 0 when a search answered it.
  std::int64_t Clauses() const { return clauses_; }

 private:
  enum class SearchVerdict { Unique, Another, Stopped, GaveUp };

  // The SAT side: whether the rules are kept (decided when the questions
  // start), and the instance, loaded at the first question that needs it,
  // so that its stop can end the loading; false when it did (the next
  // question loads the rules again).
  void PlanSat(const Puzzle& puzzle);
  bool StartSat(const std::function<bool()>& stop);
  SearchVerdict AskSearch(const Puzzle& puzzle, const std::function<bool()>& stop);
  SearchAnswer Search(const Puzzle& puzzle, const SearchQuestion& question);
  Verdict Judge(EmbeddedSolver::Result result, const Puzzle& puzzle);
  // The verdict of a solve of solver, its model read into answer (a puzzle
  // of the shape and rules); a pruned formula's model is read on the digits
  // it admits.
  Verdict JudgeOf(const EmbeddedSolver& solver, bool pruned, EmbeddedSolver::Result result, const Puzzle& puzzle,
                  Puzzle& answer);
  bool KeepsRulesOf(const Puzzle& puzzle) const;

  std::int64_t maxKeptRuleClauses_ = kMaxKeptRuleClauses;
  int maxSearchedGridSize_ = kMaxSearchedGridSize;
  // The kept rules: for which grid, how many clauses, the next selector.
  EmbeddedSolver solver_;
  bool keepsRules_ = false;
  bool rulesLoaded_ = false;  // the instance holds them
  int boxRows_ = 0, boxCols_ = 0;
  RegionLayout regions_;
  ExtraRegions extraRegions_;
  RuleSet variants_;
  std::int64_t ruleClauses_ = 0;
  AtMostOneForm form_ = AtMostOneForm::Pairwise;  // of the kept rules, or of each question's formula
  int nextSelector_ = 0;

  // The puzzle in hand.
  bool started_ = false;
  bool satPlanned_ = false;
  bool satStarted_ = false;
  std::vector<std::uint16_t> known_;  // its solution
  // The search's side: whether it answers, the last puzzle found unique (or
  // empty).
  bool searches_ = false;
  std::vector<std::uint16_t> lastUnique_;
  GridSearch search_;
  std::vector<std::uint16_t> givens_;
  std::vector<CellDigit> ruledOut_;
  int selector_ = 0;            // 0: the exclusion is no clause of the instance (one-question mode)
  std::vector<int> exclusion_;  // some cell differs from the known solution
  Puzzle answer_;               // the model of the last question as a grid, for its check
  EmbeddedSolver caseSolver_;   // AskRuledOut's instance, one formula a question
  Puzzle caseAnswer_;           // its model as a grid
  std::string message_;
  std::int64_t clauses_ = 0;
};

}  // namespace quillion
