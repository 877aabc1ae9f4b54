#include "solver/stop_command.h"

namespace quillion {

void BStopClick(Workbench& wb) {
  wb.stopRequested = true;
  wb.solverAborted = true;
  wb.solverProgram.Terminate();
}

}  // namespace quillion
