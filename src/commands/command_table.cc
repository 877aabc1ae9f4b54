#include "commands/command_table.h"

#include "generate/check_solution.h"
#include "generate/default_grid.h"
#include "generate/random_grid.h"
#include "generate/reduce_basic.h"
#include "generate/reduce_sat.h"
#include "generate/shuffle_grid.h"
#include "generate/symmetry.h"
#include "grade/generate_command.h"
#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "shell/puzzle_change.h"
#include "solver/solve_command.h"
#include "solver/stop_command.h"
#include "textio/puzzle_commands.h"

namespace quillion {

bool ClickButton(Workbench& wb, Control button) {
  const PuzzleChangeScope change(wb);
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
    case Control::BCheckSolution:
      BCheckSolutionClick(wb);
      return true;
    case Control::BReduceBasic:
      BReduceBasicClick(wb);
      return true;
    case Control::BReduceSAT:
      BReduceSATClick(wb);
      return true;
    case Control::RadioOneFold:
    case Control::RadioTwoFold:
    case Control::RadioFourFold:
      RbSymClick(wb);
      return true;
    case Control::CheckDiagonal:
      CheckDiagonalClick(wb);
      return true;
    case Control::CheckCenterLineHor:
      CheckCenterLineHorClick(wb);
      return true;
    case Control::CheckCenterLineVer:
      CheckCenterLineVerClick(wb);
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
    case Control::BRatePuzzle:
      RatePuzzle(wb);
      return true;
    case Control::BHint:
      HintPuzzle(wb);
      return true;
    case Control::BGeneratePuzzle:
      GeneratePuzzleClick(wb);
      return true;
    default:
      return false;
  }
}

}  // namespace quillion
