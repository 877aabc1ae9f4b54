// The check of a solver's model before it is believed, as the SAT
// competitions check models: the grid that the answer gives obeys every rule
// that the formula encodes, and satisfies the blocking clauses added to the
// formula since it was written, so it differs from every solution excluded.
// It keeps the filled cells of the formula by the way it is read:
// ReadSolverAnswer takes for a filled cell only its own digit, and a cell
// left without a digit makes the answer incomplete. The models of the solver
// in this process are checked the same way.
#pragma once

#include <span>
#include <string>

#include "model/validate_grid.h"
#include "shell/workbench.h"

namespace quillion {

// A fault of an answer: the failure line, and the cause line under it that
// names what is wrong with the model.
struct AnswerFaultLines {
  std::string message;  // "" when the answer holds
  std::string cause;
};

// Judges the complete grid that ReadSolverAnswer has just written against
// the workbench's record of the formula (wb.formula). When the formula is
// not known, the active rules stand in for its rules.
AnswerFaultLines AnswerFault(Workbench& wb);

}  // namespace quillion
