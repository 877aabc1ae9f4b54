// The Solve command ("Solve puzzle", button BSATSolver) and "Find different
// solution" (BAddSolution).
//
// A Solve click rebuilds the candidates, lets the deduction techniques work
// step by step, and then either reports what they reached or encodes what is
// left as CNF, runs the SAT solver and reports its answer. While it runs the
// button reads "Abort"; a click on it then is a stop request. "Find different
// solution" blocks the last solution in "cnf.txt" and runs the solver again.
#pragma once

#include <string>

#include "shell/workbench.h"

namespace quillion {

// Who runs the command: the Solve button (a user click), the Default Grid
// command (completing a prepared grid), or Find different solution (the
// solver again on "cnf.txt" just extended by a blocking clause).
enum class SolveMode { Solve, Default, Repeat };

// How a run of the command ended.
enum class SolveOutcome {
  Ignored,             // another command is running; nothing was done
  StopRequest,         // the click was a stop request ("Abort")
  StoppedInDeduction,  // "Solving process aborted!"
  SolverModel,         // the solver found a solution, and it passed the check
  SolverAborted,       // stopped while the solver ran
  SolverNoModel,       // the solver found no solution
  SolverFailed,        // the solver gave no complete answer
  FormulaRefused,      // the formula was too large or "cnf.txt" could not be written
  NothingToExclude,    // Find different solution without a complete solution in hand
  CellsLeft,           // no solver: the techniques left empty cells
  SolvedByTechniques,  // no solver: the grid is full and valid
  InvalidSudokuX,      // no solver: full, valid but for a diagonal
  Contradiction,       // no solver: full, but a rule is broken (contradictory givens)
};

// BSATSolverClick: the command in the given mode.
SolveOutcome BSATSolverClick(Workbench& wb, SolveMode mode);

// BAddSolutionClick: "Find different solution". Leaves "Solve puzzle" disabled
// after a solver run. After "There is no other solution!" it blocks every
// solution (the clause without literals) and asks the solver again.
SolveOutcome BAddSolutionClick(Workbench& wb);

// Default mode: narrows every cell to a band of R consecutive digits (R =
// boxRows), which steers the solver to a regular grid.
void NarrowToBandPattern(Puzzle& puzzle);
// Whether the band pattern leaves a grid under the rules in force: it is
// known to under the specified ones (NC+ only with boxes of 5 rows and
// columns or more), and is not used under any other rule.
bool BandPatternServes(const Puzzle& puzzle);

// "<seconds> s total time." for a duration in milliseconds (ElapsedText).
std::string TotalTimeLine(long long milliseconds);

}  // namespace quillion
