// A solver run on the formula file: start the solver on the worker thread,
// keep the window live while waiting, read the answer, check it and record
// the verdict.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "cnf/blocking_clause.h"
#include "cnf/cnf_encoder.h"
#include "cnf/formula_file.h"
#include "shell/workbench.h"
#include "solver/take_answer.h"

namespace quillion {

// While a run is awaited, pending events are processed at least this often.
inline constexpr std::chrono::milliseconds kEventInterval{100};

// Holds the workbench's formula lock for a scope. When another program holds
// the formula file, writes one line and waits, letting events run (Stop Reduce
// and Abort stay live), until the file is free or a stop is requested. With
// the solver in this process there is no file, and nothing to lock.
class FormulaLockScope {
 public:
  explicit FormulaLockScope(Workbench& wb);
  ~FormulaLockScope();
  FormulaLockScope(const FormulaLockScope&) = delete;
  FormulaLockScope& operator=(const FormulaLockScope&) = delete;
  // A stop request ended the wait: the file must not be touched.
  bool Stopped() const { return !held_; }

 private:
  Workbench& wb_;
  bool held_ = false;
  bool locked_ = false;  // the file lock was taken (not for the solver in this process)
};

// Writes the formula of the current puzzle state to the formula file
// (BuildCnf) and records it in wb.formula, for reading and checking the
// answers and for extending the file. The solver in this process takes the formula instead, and with
// searchFirst tries a search of the grid first (EmbeddedSolver::Load): worth
// it unless many solutions are expected, as when a grid is created.
CnfFileResult WriteFormulaFile(Workbench& wb, bool searchFirst = true);

// The most of a solver's standard output that is kept for a formula over
// varCount variables: the longest model ("v -1 -2 ... 0", every variable with
// a sign) and room for comment lines. A solver that writes more has failed.
std::size_t SolverOutputLimit(std::int64_t varCount);

// Records a formula that was not written (or a blocking clause that was not
// added) as a failed run: the error line, or for a name that is no formula
// file of this program kSolverFailedMessage with NotFormulaFileLine under it.
void FailFormulaWrite(Workbench& wb, bool notFormulaFile, const std::string& error);

// Runs the solver on the formula file as it is on disk (or solves the
// instance in this process as it is, blocking clauses included): clears the solution
// lines, waits for the worker (processing events every kEventInterval, and
// returning as soon as the run ends), reads the answer and sets solverFailed
// (and solverMessage when it failed). Only a complete model that passes
// AnswerFault is kept as a solution (a run killed by a signal or ended with
// an exit code still counts then); any other answer leaves the grid as it was
// before the run, with solution lines of zeros, and returns Incomplete. A run
// that failed (not started, standard error, too much output, a model that
// fails the check, no complete answer without a stop) never returns Model.
AnswerKind RunSolverOnFormula(Workbench& wb);

// Blocks the solution in the solution lines: the blocking clause appended to
// the recorded formula in the formula file (AddBlockingClause: a file that
// another program changed meanwhile gets the whole formula again, rewritten
// says so), or added to the instance in this process.
BlockingClauseResult BlockSolution(Workbench& wb);

// Writes solverMessage and, when there is one, solverCause under it.
void LogSolverFailure(Workbench& wb);

struct SolverInvocation {
  std::int64_t clauseCount = 0;  // of the formula built (writeCnf only)
  bool solverRan = false;        // false: over the limit, the formula could not be written, or stopped while waiting
};

// The complete solver call of the SAT reduction. With writeCnf it builds the
// formula of the current state first: above limit clauses nothing is written
// and nothing runs (the solution lines stay as they were); a formula that
// cannot be written (too large for this machine, or the file not writable)
// clears the solution lines and counts as a failed run. Then it writes
// "Invoking SAT-solver...", processes events once and runs the solver. A stop
// while another program holds the formula file leaves solution lines of
// zeros and runs nothing. It neither clears solverAborted nor reports a
// failure: its caller does both.
SolverInvocation InvokeSolver(Workbench& wb, std::int64_t limit, bool writeCnf);

}  // namespace quillion
