// One line of `quillion-cli solve --batch`: a puzzle read on its own, solved
// as the Solve button solves it, and judged in one word.
#pragma once

#include <string>
#include <string_view>

#include "shell/workbench.h"

namespace quillion {

struct BatchSolveResult {
  // unique: solved and proven unique (by the techniques alone, or by one more
  //         solver run with the blocking clause that found no other solution);
  // multiple: another solution exists (grid is one of those found, checked
  //           against the rules and the givens; which one may change);
  // unsolvable: no solution, or a filled grid that breaks an active rule;
  // unsolved: the techniques left cells (SAT off), or the run failed or was stopped;
  // rejected: the text is no puzzle of this box size.
  std::string status;
  std::string grid;      // one-line form (OneLineForm); empty when rejected
  std::string error;     // why a run failed (solver message), for standard error
  bool stopped = false;  // Stop or Abort ended the run: the batch should end
};

// Reads puzzleText as Paste does (box size and switches as they are). With
// the solver in this process, a puzzle whose givens a search finds one
// solution or two for gets its line from the search; otherwise it runs the
// Solve command and, when the solver found the solution, Find different
// solution once. Everything the commands write goes to wb's panel as usual;
// the batch takes those lines away unprinted.
BatchSolveResult SolveBatchPuzzle(Workbench& wb, std::string_view puzzleText);

// "status<TAB>grid"
std::string BatchLine(const BatchSolveResult& result);

}  // namespace quillion
