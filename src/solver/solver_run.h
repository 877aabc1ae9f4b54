// A solver run on "cnf.txt": start the solver on the worker thread, keep the
// window live while waiting, read the answer and record the verdict.
#pragma once

#include <chrono>
#include <cstdint>

#include "cnf/cnf_encoder.h"
#include "cnf/solver_answer.h"
#include "shell/workbench.h"

namespace quillion {

// While a run is awaited, pending events are processed at least this often.
inline constexpr std::chrono::milliseconds kEventInterval{100};

// Writes the formula of the current puzzle state to "cnf.txt" (BuildCnf) and
// remembers which digits it admits per cell, for reading the answer.
CnfFileResult WriteFormulaFile(Workbench& wb);

// Runs the solver on the formula file as it is on disk: clears the solution
// lines, waits for the worker (processing events every kEventInterval, and
// returning as soon as the run ends), reads the answer into the grid and the
// solution lines, and sets solverFailed (and solverMessage when it failed).
// A run that ends without a complete answer and was not stopped has failed.
AnswerKind RunSolverOnFormula(Workbench& wb);

struct SolverInvocation {
  std::int64_t clauseCount = 0;  // of the formula built (writeCnf only)
  bool solverRan = false;        // false: over the limit, or the formula could not be written
};

// The complete solver call of the SAT reduction. With writeCnf it builds the
// formula of the current state first: above limit clauses nothing is written
// and nothing runs (the solution lines stay as they were); a formula that
// cannot be written (too large for this machine, or the file not writable)
// clears the solution lines and counts as a failed run. Then it writes
// "Invoking SAT-solver...", processes events once and runs the solver. It
// neither clears solverAborted nor reports a failure: its caller does both.
SolverInvocation InvokeSolver(Workbench& wb, std::int64_t limit, bool writeCnf);

}  // namespace quillion
