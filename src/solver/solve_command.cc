#include "solver/solve_command.h"

#include <chrono>

#include "cnf/blocking_clause.h"
#include "deduce/driver.h"
#include "model/validate_grid.h"
#include "search/solver_messages.h"
#include "shell/abort_caption.h"
#include "shell/controls.h"
#include "shell/elapsed_time.h"
#include "solver/solver_run.h"
#include "textio/printer.h"

namespace quillion {

namespace {

using Clock = std::chrono::steady_clock;

bool HasEmptyCell(const Puzzle& p) {
  for (std::uint16_t v : p.grid) {
    if (v == 0) return true;
  }
  return false;
}

// The rules whose break the verdict does not name.
RuleSet RulesNotNamed(RuleSet rules) {
  ForEachRule(rules, [&](const RuleSpec& rule) {
    if (rule.namedWhenBroken) rules.Set(rule.id, false);
  });
  return rules;
}

// The report when the solver was not needed: the grid and what it means.
SolveOutcome ReportWithoutSolver(Workbench& wb) {
  const Puzzle& p = wb.puzzle;
  wb.Log("");
  const int empty = PrintCurrentPuzzle(wb);
  wb.Log("");
  SolveOutcome outcome;
  if (empty > 0) {
    wb.Log(StatusLine(p));
    outcome = SolveOutcome::CellsLeft;
  } else if (!RulesHold(p, RulesNotNamed(p.RulesInEffect()))) {
    // Contradictory givens can fill the grid with a broken rule.
    wb.Log(kPuzzleUnsolvable);
    outcome = SolveOutcome::Contradiction;
  } else if (!RulesHold(p, p.RulesInEffect())) {
    wb.Log(kInvalidSudokuX);
    outcome = SolveOutcome::InvalidSudokuX;
  } else {
    wb.Log(kSolvedUnique);
    outcome = SolveOutcome::SolvedByTechniques;
  }
  wb.Log("");
  return outcome;
}

// The report of a solver run: the grid with the verdict, or the failure line,
// then the failure message when the run failed. A run without a checked
// solution (failed or stopped) shows the puzzle as it was before the run.
SolveOutcome ReportSolverRun(Workbench& wb, SolveMode mode, AnswerKind answer) {
  SolveOutcome outcome;
  if (answer == AnswerKind::Unsatisfiable) {
    wb.Log("");
    wb.Log(mode == SolveMode::Default ? kNoValidGrid : mode == SolveMode::Solve ? kPuzzleUnsolvable : kNoOtherSolution);
    outcome = SolveOutcome::SolverNoModel;
  } else {
    wb.Log("");
    PrintCurrentPuzzle(wb);
    if (wb.solverAborted) {
      wb.Log(kSolverAborted);
      outcome = SolveOutcome::SolverAborted;
    } else if (answer == AnswerKind::Model) {
      wb.Log(mode == SolveMode::Repeat    ? kDifferentSolution
             : mode == SolveMode::Default ? kDefaultGridCreated
                                          : kSolvedCheckUniqueness);
      // A created grid is a new puzzle, and the formula on file is its own:
      // Find different solution (enabled below) looks for another grid.
      if (mode == SolveMode::Default) wb.RecordGivens();
      outcome = SolveOutcome::SolverModel;
    } else {
      // No solution came back; the failure message below says so. No verdict
      // line, and nothing that Find different solution could exclude.
      outcome = SolveOutcome::SolverFailed;
    }
    if (outcome != SolveOutcome::SolverFailed) wb.panel.SetEnabled(Control::BAddSolution, true);
  }
  if (wb.solverFailed) {
    wb.Log("");
    LogSolverFailure(wb);
  }
  wb.Log("");
  return outcome;
}

void WriteTotalTime(Workbench& wb, Clock::time_point start) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  wb.Log(TotalTimeLine(elapsed.count()));
  wb.Log("");
}

}  // namespace

std::string TotalTimeLine(long long milliseconds) { return ElapsedText(milliseconds) + kTotalTimeSuffix; }

bool BandPatternServes(const Puzzle& p) {
  if (p.HasRegions()) return false;  // the pattern's bands hold boxes
  bool serves = true;
  ForEachRule(p.RulesInEffect(), [&](const RuleSpec& rule) {
    if (!rule.specified || (rule.form == RuleForm::Relation && (p.boxRows < 5 || p.boxCols < 5))) serves = false;
  });
  return serves;
}

void NarrowToBandPattern(Puzzle& p) {
  const int n = p.gridSize;
  const int rows = p.boxRows;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int s = ((rows * i) % n + (j / rows) * rows) % n;
      for (int k = 0; k < n; ++k) {
        if (k < s || k >= s + rows) p.EliminateCandidate(i, j, k);
      }
    }
  }
}

SolveOutcome BSATSolverClick(Workbench& wb, SolveMode mode) {
  Panel& panel = wb.panel;
  const bool stopClick = panel.Caption(Control::BSATSolver) == kAbortCaption;
  if (!stopClick && mode == SolveMode::Solve && wb.IsBusy()) return SolveOutcome::Ignored;

  if (stopClick) {
    // The run further down the call stack notices the stop by itself, and
    // its scope puts the controls back when it ends; they show the stop now.
    wb.stopRequested = true;
    wb.solverAborted = true;
    panel.SetCaption(Control::BSATSolver, kSolveCaption);
    SetBoxSizeEnabled(panel, true);
    wb.solverProgram.Terminate();
    return SolveOutcome::StopRequest;
  }

  wb.stopRequested = false;
  const AbortCaptionScope abortCaption(panel, Control::BSATSolver);
  Workbench::BusyScope busy(wb);
  Puzzle& p = wb.puzzle;
  wb.SyncVariants();
  // Digits placed under other rules may break the rules in force (or miss a
  // solution of them): after a rule change a Solve starts from the givens.
  if (mode == SolveMode::Solve && p.rules != wb.placedUnder && wb.givens.size() == p.grid.size()) {
    p.grid = wb.givens;
  }
  wb.placedUnder = p.rules;
  p.RebuildCandidates();
  const Clock::time_point start = Clock::now();

  if (mode != SolveMode::Repeat) {
    if (mode == SolveMode::Default && BandPatternServes(p)) NarrowToBandPattern(p);
    // A stop in the last pass lets the deduction finish; it still ends the
    // command before a solver starts.
    if (!RunDeductionStepwise(wb) || wb.stopRequested) {
      wb.Log("");
      wb.Log(kSolvingAborted);
      wb.Log("");
      return SolveOutcome::StoppedInDeduction;
    }
    // An empty cell without candidates leaves no candidate to count, yet the
    // solver is needed to tell that the puzzle is unsolvable.
    const bool cellsLeft = p.candCount < p.varCount || HasEmptyCell(p);
    if (!(wb.IsChecked(Control::CheckSATSolver) && cellsLeft) && mode != SolveMode::Default) {
      const SolveOutcome outcome = ReportWithoutSolver(wb);
      WriteTotalTime(wb, start);
      return outcome;
    }
    wb.Log("");
    wb.Log(mode == SolveMode::Default ? kInvokingForDefaultGrid : kInvokingToFinish);
    wb.Log("");
  }

  // From writing the formula to reading the answer, no other program may touch the file.
  FormulaLockScope lock(wb);
  AnswerKind answer = AnswerKind::Incomplete;
  if (lock.Stopped()) {
    ReadSolverAnswer(wb, "");  // stopped before the run: no answer
  } else {
    // From here a stop aborts the run, also one that comes while the solver
    // in this process takes the formula.
    wb.solverAborted = false;
    if (mode != SolveMode::Repeat) {
      const CnfFileResult cnf = WriteFormulaFile(wb, mode != SolveMode::Default);
      if (!cnf.written) {
        FailFormulaWrite(wb, cnf.notFormulaFile, cnf.error);
        LogSolverFailure(wb);
        wb.Log("");
        WriteTotalTime(wb, start);
        return SolveOutcome::FormulaRefused;
      }
    }
    wb.solutionLines.clear();
    answer = RunSolverOnFormula(wb);
  }
  const SolveOutcome outcome = ReportSolverRun(wb, mode, answer);
  WriteTotalTime(wb, start);
  return outcome;
}

SolveOutcome BAddSolutionClick(Workbench& wb) {
  if (wb.IsBusy()) return SolveOutcome::Ignored;
  Workbench::BusyScope busy(wb);
  wb.stopRequested = false;  // as every start of the command clears it: only a stop from now on ends the wait
  FormulaLockScope lock(wb);
  if (lock.Stopped()) {
    wb.Log(kSolverAborted);
    wb.Log("");
    return SolveOutcome::SolverAborted;
  }
  const BlockingClauseResult blocked = BlockSolution(wb);
  if (blocked.status == BlockingStatus::NoCompleteSolution) {
    wb.Log(kNoCompleteSolutionToExclude);
    wb.Log("");
    return SolveOutcome::NothingToExclude;
  }
  if (blocked.status != BlockingStatus::Added) {
    FailFormulaWrite(wb, blocked.status == BlockingStatus::NotFormulaFile, blocked.error);
    LogSolverFailure(wb);
    wb.Log("");
    return SolveOutcome::FormulaRefused;
  }
  // Another program wrote to the file since the last run: the formula went in again, blocking clauses and all.
  if (blocked.rewritten) wb.Log(FormulaRewrittenLine(wb.formulaFile));
  wb.Log(kInvokingForDifferent);
  wb.Log("");
  const SolveOutcome outcome = BSATSolverClick(wb, SolveMode::Repeat);
  wb.panel.SetEnabled(Control::BSATSolver, false);
  return outcome;
}

}  // namespace quillion
