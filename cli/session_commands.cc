#include "session_commands.h"

#include "cli_commands.h"
#include "commands/command_table.h"
#include "generate/batch_reduce.h"
#include "generate/random_grid.h"
#include "shell/puzzle_change.h"
#include "solver/batch_solve.h"
#include "stop_signals.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion::cli {

namespace {

BatchResult ResultOf(const BatchLineResult& done) {
  BatchResult result;
  result.line = done.line;
  result.error = done.error;
  result.failed = done.failed;
  result.stopped = done.stopped;
  return result;
}

}  // namespace

SingleEnd LoadOnly(const CliOptions&, Workbench&) { return SingleEnd::Ran; }

SingleEnd ClickItsButton(const CliOptions& o, Workbench& wb) {
  return ClickButton(wb, *o.command->button) ? SingleEnd::Ran : SingleEnd::Unavailable;
}

SingleEnd RandomGridOnce(const CliOptions&, Workbench& wb) {
  const PuzzleChangeScope change(wb);
  return BCreateClick(wb) == RandomGridOutcome::NoGrid ? SingleEnd::NoGrid : SingleEnd::Ran;
}

SingleEnd SolveAndFindDifferent(const CliOptions& o, Workbench& wb) {
  if (ClickItsButton(o, wb) == SingleEnd::Unavailable) return SingleEnd::Unavailable;
  // A stop (Ctrl+C, SIGTERM) ends the clicks too.
  for (int k = 0; k < o.different && wb.panel.IsEnabled(Control::BAddSolution) && !wb.stopRequested && !StopRequested();
       ++k) {
    ClickButton(wb, Control::BAddSolution);
  }
  return SingleEnd::Ran;
}

BatchResult PrintLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  BatchResult result;
  result.line = PastePuzzle(wb, text) ? OneLineForm(wb.puzzle) : "rejected";
  return result;
}

BatchResult SolveLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  const BatchSolveResult solved = SolveBatchPuzzle(wb, text);
  BatchResult result;
  result.line = BatchLine(solved);
  result.error = solved.error;
  result.failed = !solved.error.empty();
  result.stopped = solved.stopped;
  return result;
}

BatchResult CheckLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  return ResultOf(CheckBatchPuzzle(wb, text));
}

BatchResult ReduceLine(const CliOptions& o, HeadlessPanel&, Workbench& wb, std::string_view text) {
  return ResultOf(ReduceBatchPuzzle(wb, text, *o.command->button));
}

}  // namespace quillion::cli
