// The Stop command ("Stop Reduce"): asks every long command to stop and ends a
// running solver process.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// Sets stopRequested and solverAborted; when a solver process runs, it is
// terminated (with anything it started). Usable at any time, also nested in a
// running command.
void BStopClick(Workbench& wb);

}  // namespace quillion
