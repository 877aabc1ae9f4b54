// A solver's answer put into the workbench: its timing lines into the text
// pane, its digits into the grid, its solution lines into wb.solutionLines.
#pragma once

#include <functional>
#include <string_view>

#include "cnf/solver_answer.h"
#include "shell/workbench.h"

namespace quillion {

// Logs the timing lines, writes every digit the answer gives into
// wb.puzzle.grid (a cell without one keeps its digit) and sets
// wb.solutionLines (cleared when the answer is unsatisfiable, which leaves
// the grid as it is). Returns the answer's kind.
AnswerKind TakeAnswer(Workbench& wb, const SolverAnswer& answer);

// Reads the solver's standard output for the workbench's grid, the digits
// that wb.formulaDigits admits (when known), and takes it.
AnswerKind ReadSolverAnswer(Workbench& wb, std::string_view output);

// The same for a model held in this process (isTrue(var)).
AnswerKind ReadModel(Workbench& wb, const std::function<bool(int var)>& isTrue);

}  // namespace quillion
