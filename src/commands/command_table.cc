#include "commands/command_table.h"

#include "solver/solve_command.h"
#include "solver/stop_command.h"
#include "textio/puzzle_commands.h"

namespace quillion {

void ClickButton(Workbench& wb, Control button) {
  switch (button) {
    case Control::BPrintPuzzle:
      ShowActivePuzzle(wb);
      break;
    case Control::BSATSolver:
      BSATSolverClick(wb, SolveMode::Solve);
      break;
    case Control::BAddSolution:
      BAddSolutionClick(wb);
      break;
    case Control::BStop:
      BStopClick(wb);
      break;
    default:
      break;
  }
}

}  // namespace quillion
