#include "generate/check_solution.h"

#include "model/tallies.h"

namespace quillion {

bool BCheckSolutionClick(Workbench& wb) {
  wb.SyncVariants();
  const bool valid = GridErrors(wb.puzzle) == 0;
  wb.Log(valid ? kSolutionValid : kSolutionInvalid);
  return valid;
}

}  // namespace quillion
