#include "deduce/driver.h"

// Placeholder until the techniques land: no technique does anything.
namespace quillion {

int RunDeduction(Workbench& wb) {
  wb.verboseLog = false;
  wb.ProcessEvents();
  return wb.puzzle.cellCount - wb.puzzle.placedCount;
}

bool RunDeductionStepwise(Workbench& wb) {
  wb.verboseLog = wb.stopAtFirst = wb.IsChecked(Control::CheckVerbose);
  if (wb.stopRequested) return false;
  wb.ProcessEvents();
  return true;
}

}  // namespace quillion
