#include "commands/command_table.h"

#include "generate/default_grid.h"
#include "generate/random_grid.h"
#include "generate/shuffle_grid.h"
#include "solver/solve_command.h"
#include "solver/stop_command.h"
#include "textio/puzzle_commands.h"

namespace quillion {

bool ClickButton(Workbench& wb, Control button) {
  switch (button) {
    case Control::BPrintPuzzle:
      ShowActivePuzzle(wb);
      return true;
    case Control::BSATSolver:
      BSATSolverClick(wb, SolveMode::Solve);
      return true;
    case Control::BAddSolution:
      BAddSolutionClick(wb);
      return true;
    case Control::BStop:
      BStopClick(wb);
      return true;
    case Control::BDefault:
      BDefaultClick(wb);
      return true;
    case Control::BLowClueGrid:
      BLowClueGridClick(wb);
      return true;
    case Control::BCreate:
      BCreateClick(wb);
      return true;
    case Control::BPermute:
      BPermuteClick(wb);
      return true;
    default:
      return false;
  }
}

}  // namespace quillion
