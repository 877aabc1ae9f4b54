#include "solver/batch_solve.h"

#include "shell/controls.h"
#include "solver/solve_command.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {

namespace {

BatchSolveResult Unsolved(Workbench& wb, std::string error, bool stopped = false) {
  return {"unsolved", OneLineForm(wb.puzzle), std::move(error), stopped};
}

}  // namespace

BatchSolveResult SolveBatchPuzzle(Workbench& wb, std::string_view puzzleText) {
  if (!PastePuzzle(wb, puzzleText)) return {"rejected", "", {}, false};
  // A stop request left over from an interrupted command is no puzzle's business.
  wb.panel.SetCaption(Control::BSATSolver, kSolveCaption);

  switch (BSATSolverClick(wb, SolveMode::Solve)) {
    case SolveOutcome::SolvedByTechniques:
      return {"unique", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::CellsLeft:
      return Unsolved(wb, {});
    case SolveOutcome::SolverNoModel:
      // A failed run decides nothing, whatever it answered.
      if (wb.solverFailed) return Unsolved(wb, wb.solverMessage);
      return {"unsolvable", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::InvalidSudokuX:
    case SolveOutcome::Contradiction:
      return {"unsolvable", OneLineForm(wb.puzzle), {}, false};
    case SolveOutcome::SolverModel:
      break;
    case SolveOutcome::StopRequest:
    case SolveOutcome::StoppedInDeduction:
    case SolveOutcome::SolverAborted:
      return Unsolved(wb, {}, true);
    default:
      return Unsolved(wb, wb.solverMessage);
  }

  const std::string first = OneLineForm(wb.puzzle);
  const SolveOutcome second = BAddSolutionClick(wb);
  if (second == SolveOutcome::SolverNoModel && !wb.solverFailed) return {"unique", first, {}, false};
  if (second == SolveOutcome::SolverModel && !wb.solverFailed) return {"multiple", first, {}, false};
  const bool stopped = second == SolveOutcome::SolverAborted || second == SolveOutcome::StopRequest;
  return {"unsolved", first, stopped ? std::string() : wb.solverMessage, stopped};
}

std::string BatchLine(const BatchSolveResult& result) { return result.status + "\t" + result.grid; }

}  // namespace quillion
