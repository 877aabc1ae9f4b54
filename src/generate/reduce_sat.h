// "Use SAT method " (button BReduceSAT): removes givens, a symmetry orbit at
// a time in a random order, as long as the solution stays unique.
//
// An attempt clears an orbit and rebuilds the candidates. When the deduction
// techniques solve the rest, the removal stands at once. Otherwise the SAT
// solver decides: a first run finds a solution of the reduced puzzle, a
// blocking clause appended to "cnf.txt" excludes it, and a second run on that
// file looks for another; none means the solution is unique and the removal
// stands. "Single step" ends the run after one removal; "Stop Reduce" ends it
// at once (a running solver is terminated).
//
// A removal stands only on the word of a deduction or of both solver runs:
// a failed, stopped or refused run accepts nothing, leaves the orbit untried
// (so the puzzle is never called minimal on its account) and ends the run.
#pragma once

#include <cstdint>

#include "generate/reduce_run.h"
#include "shell/workbench.h"

namespace quillion {

// The clause limit handed to both solver runs of an attempt (2^30 - 1).
inline constexpr std::int64_t kReduceClauseLimit = 1073741823;

// BReduceSATClick. A puzzle whose givens break a rule in force, or that has no
// solution at all, is no starting point: one line, nothing removed. (Whether
// a puzzle with empty cells has a solution is learnt from the deductions or,
// when they do not finish it, from one solver run before the first attempt.)
ReduceResult BReduceSATClick(Workbench& wb);

}  // namespace quillion
