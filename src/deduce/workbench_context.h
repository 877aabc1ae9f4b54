// The deduction context over a workbench, as the driver and the rater build
// it for each technique call: the workbench's puzzle, its text pane for the
// lines, its stop poll (the one PollStopRequest polls), its lastStep
// and lastChain for the step, and its verboseLog and stopAtFirst as they
// stand when the call starts; whether the puzzle is known to have one
// solution is the caller's word (the rater's, once it has counted them).
// Only the callers that hold a workbench include this; the techniques see
// the context alone.
#pragma once

#include <string_view>

#include "deduce/deduction_context.h"
#include "deduce/technique.h"
#include "shell/workbench.h"

namespace quillion {

class WorkbenchContext final : public LineSink {
 public:
  explicit WorkbenchContext(Workbench& wb, bool uniquenessKnown = false)
      : wb_(wb), context_{wb.puzzle,    *this,         wb.Poller(),    wb.lastStep,
                          wb.lastChain, wb.verboseLog, wb.stopAtFirst, uniquenessKnown} {}
  WorkbenchContext(const WorkbenchContext&) = delete;
  WorkbenchContext& operator=(const WorkbenchContext&) = delete;

  DeductionContext& Context() { return context_; }

  void AppendLine(std::string_view line) override { wb_.Log(line); }

 private:
  Workbench& wb_;
  DeductionContext context_;
};

// Calls the technique once on the workbench; whether it reported progress.
inline bool RunOnWorkbench(Workbench& wb, TechniqueFn run, int size, bool uniquenessKnown = false) {
  WorkbenchContext bound(wb, uniquenessKnown);
  run(bound.Context(), size);
  return bound.Context().madeProgress;
}

}  // namespace quillion
