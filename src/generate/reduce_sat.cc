#include "generate/reduce_sat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cnf/blocking_clause.h"
#include "deduce/driver.h"
#include "generate/reduce_logic.h"
#include "generate/symmetry.h"
#include "search/solver_messages.h"
#include "shell/elapsed_time.h"
#include "solver/solver_run.h"

namespace quillion {

namespace {

constexpr char kNoSolutionFoundMessage[] =
    "ERROR: SAT-solver found no solution of a puzzle that has one. Result is invalid!";
constexpr char kNoSolutionFoundCause[] = "Cause: the solver answered UNSATISFIABLE, yet a solution is known.";

// A failure that no solver run caused: no cause line.
void Fail(Workbench& wb, std::string message) {
  wb.solverFailed = true;
  wb.solverMessage = std::move(message);
  wb.solverCause.clear();
}

// A failure of the answer of the last run: its cause line stays, unless the
// fault of the answer is the cause to name.
void FailAnswer(Workbench& wb, std::string message, std::string cause = "") {
  wb.solverFailed = true;
  wb.solverMessage = std::move(message);
  if (!cause.empty()) wb.solverCause = std::move(cause);
}

// The first solver run of an attempt, on the formula of the live state. A
// formula over the clause limit runs nothing: that counts as a failed run.
// After a stop request (it came while the deduction ran, and may have cut
// the deduction short) no solver starts: the attempt is aborted.
std::int64_t FirstRun(Workbench& wb) {
  wb.solverFailed = false;
  if (wb.stopRequested) {
    wb.solverAborted = true;
    wb.solutionLines.clear();
    return 0;
  }
  wb.solverAborted = false;
  const SolverInvocation run = InvokeSolver(wb, kReduceClauseLimit, true);
  if (!run.solverRan && !wb.solverFailed && !wb.solverAborted) {
    Fail(wb, "ERROR: the formula would have " + std::to_string(run.clauseCount) + " clauses, more than the limit of " +
                 std::to_string(kReduceClauseLimit) + ".");
  }
  return run.clauseCount;
}

struct SolverAttempt {
  std::int64_t clauses = 0;  // of the first run's formula
  bool failed = false;
  bool aborted = false;
  bool unique = false;  // valid only when neither failed nor aborted
};

// Asks the solver whether the live puzzle has exactly one solution: a run,
// the blocking clause, "Check SAT solution for uniqueness", a second run.
SolverAttempt AskSolver(Workbench& wb) {
  SolverAttempt attempt;
  // Both runs and the blocking clause between them use one formula file, which
  // no other program may touch meanwhile.
  const FormulaLockScope lock(wb);
  if (lock.Stopped()) {
    attempt.aborted = true;
    return attempt;
  }
  attempt.clauses = FirstRun(wb);
  if (!wb.solverFailed && !wb.solverAborted) {
    if (wb.solutionLines.empty()) {
      // Every reduction of a puzzle with a solution keeps that solution.
      FailAnswer(wb, kNoSolutionFoundMessage, kNoSolutionFoundCause);
    } else if (const BlockingClauseResult blocked = BlockSolution(wb); blocked.status != BlockingStatus::Added) {
      if (blocked.status == BlockingStatus::NoCompleteSolution) {
        FailAnswer(wb, kNoCompleteAnswerMessage);
      } else {
        FailFormulaWrite(wb, blocked.status == BlockingStatus::NotFormulaFile, blocked.error);
      }
    } else {
      if (blocked.rewritten) wb.Log(FormulaRewrittenLine(wb.formulaFile));
      wb.Log(kCheckUniqueness);
      wb.ProcessEvents();
      if (!wb.solverAborted) InvokeSolver(wb, kReduceClauseLimit, false);
      if (!wb.solverFailed) wb.ProcessEvents();
    }
  }
  attempt.failed = wb.solverFailed;
  attempt.aborted = wb.solverAborted;
  attempt.unique = wb.solutionLines.empty();
  return attempt;
}

// The uniqueness question on the solver in this process (wb.embeddedSolver):
// one incremental solve on the instance that the oracle keeps (or, for a grid
// too large for that, one instance of the live state's pruned formula). A
// stop that came since the step began (its click set stopRequested) ends it
// as one during the search does: the attempt decides nothing.
SolverAttempt AskOracle(Workbench& wb) {
  UniquenessOracle& oracle = wb.reductionOracle;
  wb.solverAborted = false;
  wb.solverFailed = false;
  SolverAttempt attempt;
  const UniquenessOracle::Verdict verdict =
      oracle.Ask(wb.puzzle, [&wb] { return wb.PollStopRequest() || wb.solverAborted; });
  attempt.clauses = oracle.Clauses();
  if (verdict == UniquenessOracle::Verdict::Failed) Fail(wb, oracle.Message());
  attempt.failed = wb.solverFailed;
  attempt.aborted = verdict == UniquenessOracle::Verdict::Stopped || wb.solverAborted;
  attempt.unique = verdict == UniquenessOracle::Verdict::Unique;
  return attempt;
}

// The same question asked cell by cell, logic first (generate/reduce_logic.h),
// when the accepted puzzle is known to have one solution.
SolverAttempt AskByLogic(Workbench& wb, const std::vector<std::uint16_t>& accepted,
                         const std::vector<std::uint16_t>& solution) {
  wb.solverAborted = false;
  wb.solverFailed = false;
  const RemovalAnswer answer = AskRemoval(wb.puzzle, accepted, solution, wb.reductionOracle, wb.Poller(),
                                          [&wb] { return wb.PollStopRequest() || wb.solverAborted; });
  if (answer.verdict == UniquenessOracle::Verdict::Failed) Fail(wb, answer.message);
  SolverAttempt attempt;
  attempt.clauses = answer.clauses;
  attempt.failed = wb.solverFailed;
  attempt.aborted = answer.verdict == UniquenessOracle::Verdict::Stopped || wb.solverAborted || wb.stopRequested;
  attempt.unique = answer.verdict == UniquenessOracle::Verdict::Unique;
  return attempt;
}

// Before the first attempt on a puzzle with empty cells: the deductions, or
// else one solver run, tell whether it has a solution at all. (Givens that
// keep the rules and deductions that fill the grid make a solution: every
// digit is placed where the rules still allow it.) Writes what it finds
// when that ends the command; the solution found goes to solution.
ReduceOutcome CheckStart(Workbench& wb, std::vector<std::uint16_t>& solution) {
  Puzzle& p = wb.puzzle;
  const std::vector<std::uint16_t> start = p.grid;
  p.RebuildCandidates();
  ReduceOutcome outcome = ReduceOutcome::Finished;
  if (RunDeduction(wb) == 0) {
    solution = p.grid;
  } else {
    FirstRun(wb);
    if (wb.solverFailed) {
      wb.Log("");
      LogSolverFailure(wb);
      wb.Log("");
      outcome = ReduceOutcome::SolverFailed;
    } else if (wb.solverAborted) {
      wb.Log(kSolverAborted);
      wb.Log("");
      outcome = ReduceOutcome::Stopped;
    } else if (wb.solutionLines.empty()) {
      wb.Log(kNoSolutionToReduce);
      wb.Log("");
      outcome = ReduceOutcome::NoSolution;
    } else {
      solution = p.grid;
    }
  }
  p.grid = start;
  p.RebuildCandidates();
  return outcome;
}

bool HasGivenAndEmptyCell(const Puzzle& p) {
  bool given = false;
  bool empty = false;
  for (std::uint16_t v : p.grid) (v != 0 ? given : empty) = true;
  return given && empty;
}

}  // namespace

ReduceResult BReduceSATClick(Workbench& wb) {
  if (wb.IsBusy()) return {};
  Workbench::BusyScope busy(wb);
  ReduceRun run(wb);
  Puzzle& p = wb.puzzle;
  if (run.RefuseBrokenGivens()) return {ReduceOutcome::BreaksRule, false};
  // A solution of the puzzle: every reduction keeps it.
  std::vector<std::uint16_t> solution = p.grid;
  if (HasGivenAndEmptyCell(p)) {
    if (const ReduceOutcome outcome = CheckStart(wb, solution); outcome != ReduceOutcome::Finished) {
      return {outcome, false};
    }
  }
  // The solver in this process keeps one instance for the whole run; the
  // questions start at the first attempt that needs it.
  bool oracleStarted = false;

  std::vector<std::uint16_t> saved = p.grid;  // the accepted puzzle
  // Whether it is known to have one solution: a full grid has, and so has
  // every removal accepted.
  bool savedUnique = std::find(saved.begin(), saved.end(), 0) == saved.end();
  const int n = p.gridSize;
  bool failed = false;
  bool singleStepDone = false;
  bool minimal = false;
  auto accept = [&](int cell) {
    ClearOrbit(saved, n, wb.sym, cell);
    savedUnique = true;
    if (wb.IsChecked(Control::CheckSingleStep)) {
      wb.stopRequested = true;
      singleStepDone = true;
    }
  };
  for (;;) {
    for (int k = 0; k < run.Steps() && !wb.stopRequested; ++k) {
      wb.ProcessEvents();
      const int cell = run.CellAt(k);
      if (p.grid[cell] == 0 || !run.Pending(cell)) continue;
      const TickClock::time_point start = TickClock::now();
      ClearOrbit(p.grid, n, wb.sym, cell);
      if (wb.embeddedSolver && !oracleStarted) {
        wb.reductionOracle.Start(p, solution);
        oracleStarted = true;
      }
      // The solver in this process, searching the grid or holding the rules,
      // answers sooner than the deductions try (a removal they accept has
      // one solution anyway). Where it does not search, the question goes
      // cell by cell, logic first, once the accepted puzzle is known unique.
      const bool byLogic = wb.embeddedSolver && !wb.reductionOracle.Searches() && savedUnique;
      const bool deduce = !byLogic && (!wb.embeddedSolver || !wb.reductionOracle.TakesGivensOnly());
      int givens = 0;
      if (deduce) {
        p.RebuildCandidates();
        givens = p.placedCount;
      } else {
        givens = static_cast<int>(std::count_if(p.grid.begin(), p.grid.end(), [](std::uint16_t v) { return v != 0; }));
      }
      if (deduce && RunDeduction(wb) == 0) {
        accept(cell);
        wb.Log(RemovedLine(k, givens, ElapsedSince(start)));
        wb.Log("");
      } else {
        const SolverAttempt attempt = byLogic             ? AskByLogic(wb, saved, solution)
                                      : wb.embeddedSolver ? AskOracle(wb)
                                                          : AskSolver(wb);
        if (attempt.failed) {
          wb.Log("");
          LogSolverFailure(wb);
          wb.stopRequested = true;
          failed = true;
        } else if (!attempt.aborted) {
          if (attempt.unique) {
            accept(cell);
            wb.Log(RemovedLine(k, givens, ElapsedSince(start)));
            if (attempt.clauses > 0) wb.Log("clauses: " + std::to_string(attempt.clauses));
          } else {
            const std::string tail = wb.sym == 0 ? std::to_string(givens + 1) + " givens left. (" : "(";
            wb.Log("Random cell " + std::to_string(k) + " is unremovable, " + tail + ElapsedSince(start) + " s)");
          }
          wb.Log("");
          run.Tried(cell);
        }
        if (attempt.aborted) {
          wb.Log(kSolverAborted);
          wb.Log("");
        }
      }
      p.grid = saved;
    }
    minimal = run.Minimal();
    if (wb.stopRequested || minimal) break;
  }

  if (oracleStarted) wb.reductionOracle.End();
  const bool stopped = wb.stopRequested && !singleStepDone;
  run.PrintResult(" ");
  if (minimal) wb.Log(kMinimalForSat);
  wb.Log("");
  if (failed) return {ReduceOutcome::SolverFailed, minimal};
  return {stopped && !minimal ? ReduceOutcome::Stopped : ReduceOutcome::Finished, minimal};
}

}  // namespace quillion
