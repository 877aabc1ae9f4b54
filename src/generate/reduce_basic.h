// "Use basic methods" (button BReduceBasic): removes givens, a symmetry
// orbit at a time in a random order, as long as the techniques of "Used
// methods" still solve the puzzle completely.
//
// Each attempt clears an orbit, gives its digits back with UnplaceDigit and
// runs the silent deduction driver on the candidates that leaves. Solved: the
// removal stands (the state from before the deduction becomes the accepted
// puzzle). Not solved: the accepted puzzle is restored from its snapshot.
// One line per attempt, then the reduced puzzle and a summary.
#pragma once

#include "generate/reduce_run.h"
#include "shell/workbench.h"

namespace quillion {

// BReduceBasicClick. A full grid or set of givens that breaks a rule in force
// is no starting point: one line, nothing removed.
ReduceResult BReduceBasicClick(Workbench& wb);

}  // namespace quillion
