// The deduction driver: applies the enabled techniques in a fixed order of
// increasing difficulty until a whole pass eliminates nothing.
//
// A pass runs, while their switches are on: the hidden singles (box, row,
// column), the naked singles, the box-line techniques, and then for each size
// k = 2, 3, ... up to the largest size limit the hidden tuples, naked tuples
// and fish whose own size limit reaches k, and last this project's own
// techniques whose switches are on (all off by default), in the order of the
// table. Any progress sends the driver back
// to a new pass, so the cheap techniques always run again before a costlier
// one is tried. The switches are read anew at every pass and the size limits
// at every size; only the largest size limit is read once, at the start.
// When unique rectangles or BUG is switched on, a search of the puzzle at the
// start (a few milliseconds at most) says whether it has one solution; only
// then do they run.
//
// While it runs, the driver lets window events run once per pass (so Stop
// stays usable) and holds the workbench busy, so that no command that changes
// the puzzle can run nested inside it.
#pragma once

#include <span>

#include "deduce/technique.h"
#include "shell/workbench.h"

namespace quillion {

// The silent form: clears verboseLog, leaves stopAtFirst as the caller set it,
// writes nothing, returns the number of empty cells left.
int RunDeduction(Workbench& wb);

// The stepwise form of the Solve command: Verbose sets both verboseLog and
// stopAtFirst, and then every find is logged and the driver restarts from the
// simplest technique after each productive technique call. Returns false when
// it ended because stopRequested was set (tested at the start of every pass).
bool RunDeductionStepwise(Workbench& wb);

// The same over another table of techniques, in pass order; the tests drive
// them with recording stand-ins.
int RunDeduction(Workbench& wb, std::span<const Technique> techniques);
bool RunDeductionStepwise(Workbench& wb, std::span<const Technique> techniques);

}  // namespace quillion
