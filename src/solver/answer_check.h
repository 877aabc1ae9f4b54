// The check of a solver's model before it is believed, as the SAT
// competitions check models: the grid that the answer gives obeys every rule
// that the formula encodes, and satisfies the clauses appended to the formula
// file since it was written (the blocking clauses), so it differs from every
// solution excluded. It keeps the filled cells of the formula by the way it
// is read: ReadSolverAnswer takes for a filled cell only its own digit, and
// a cell left without a digit makes the answer incomplete. The models of the
// solver in this process are checked the same way, against the clauses
// added to its instance.
#pragma once

#include <span>
#include <string>

#include "shell/workbench.h"

namespace quillion {

// Whether the grid, read as an assignment (a variable is true when its cell
// holds its digit), satisfies the clause.
bool SatisfiedBy(const Puzzle& puzzle, std::span<const int> clause);

// Judges the complete grid that ReadSolverAnswer has just written. Returns ""
// when the answer holds, else the failure line for the text pane. What the
// workbench does not know of the formula (a file it did not write) goes
// unchecked; the active rules stand in for its rules.
std::string AnswerFault(Workbench& wb);

}  // namespace quillion
