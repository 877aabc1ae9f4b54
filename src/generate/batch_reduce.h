// One line of `quillion-cli check --batch`, `reduce-basic --batch` and
// `reduce-sat --batch`: a puzzle read on its own, the command run as its
// button runs it, and the result in one line.
#pragma once

#include <string>
#include <string_view>

#include "shell/workbench.h"

namespace quillion {

struct BatchLineResult {
  std::string line;      // what the batch prints for the puzzle
  std::string error;     // for standard error: why nothing was removed, or why a solver run failed
  bool failed = false;   // a solver run failed
  bool stopped = false;  // Stop (Ctrl+C) ended the run: the batch should end
};

// "valid" or "invalid" (Check Solution), or "rejected" for a text that is no
// puzzle of this box size.
BatchLineResult CheckBatchPuzzle(Workbench& wb, std::string_view puzzleText);

// "GIVENS<TAB>PUZZLE" after the reduction of the button (BReduceBasic or
// BReduceSAT), the puzzle in one-line form; "rejected" as above. A puzzle
// that cannot be reduced comes back unchanged, with the reason as error.
BatchLineResult ReduceBatchPuzzle(Workbench& wb, std::string_view puzzleText, Control button);

}  // namespace quillion
