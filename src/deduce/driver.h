// The deduction driver: applies the enabled techniques in a fixed order of
// increasing difficulty until a whole pass eliminates nothing.
#pragma once

#include "shell/workbench.h"

namespace quillion {

// The silent form: writes nothing, returns the number of empty cells left.
int RunDeduction(Workbench& wb);

// The stepwise form of the Solve command: with Verbose on it logs every find
// and restarts from the simplest technique after each. Returns false when it
// ended because stopRequested was set.
bool RunDeductionStepwise(Workbench& wb);

}  // namespace quillion
