#include "solver/solver_run.h"

#include <algorithm>
#include <thread>

#include "cnf/blocking_clause.h"
#include "search/solver_messages.h"
#include "solver/answer_check.h"
#include "solver/solver_command.h"
#include "solver/solver_thread.h"

namespace quillion {

FormulaLockScope::FormulaLockScope(Workbench& wb) : wb_(wb) {
  if (wb_.embeddedSolver) {  // no file to guard
    held_ = true;
    return;
  }
  bool announced = false;
  while (!wb_.formulaLock.TryAcquire(wb_.formulaFile)) {
    if (!announced) {
      wb_.Log("Another run is using " + wb_.formulaFile + ", waiting for it to end...");
      announced = true;
    }
    wb_.ProcessEvents();
    if (wb_.stopRequested) return;
    std::this_thread::sleep_for(kEventInterval);
  }
  held_ = true;
  locked_ = true;
}

FormulaLockScope::~FormulaLockScope() {
  if (locked_) wb_.formulaLock.Release();
}

namespace {

// The formula into the solver in this process: pairwise, as the formula
// file has it, so that the first model is the one the bundled solver finds;
// where that is too large to take, the compact form, whose first model no
// other run would have given.
CnfFileResult LoadEmbeddedFormula(Workbench& wb, bool searchFirst) {
  CnfFileResult result;
  result.clauseCount = CountClauses(wb.puzzle);
  AtMostOneForm form = AtMostOneForm::Pairwise;
  if (result.clauseCount > kMaxFormulaClauses) {
    if (CountClauses(wb.puzzle, AtMostOneForm::Compact) > kMaxFormulaClauses) {
      result.error = FormulaTooLargeMessage(result.clauseCount);
      wb.embedded.Clear();
      return result;
    }
    form = AtMostOneForm::Compact;
  }
  // A stop ends the loading too (millions of clauses take seconds); the run then answers as stopped.
  wb.embedded.Load(wb.puzzle, searchFirst, form, [&wb] {
    wb.PollStopRequest();
    return wb.solverAborted;
  });
  result.written = true;
  return result;
}

}  // namespace

CnfFileResult WriteFormulaFile(Workbench& wb, bool searchFirst) {
  const Puzzle& p = wb.puzzle;
  CnfFileResult result;
  if (wb.embeddedSolver) {
    result = LoadEmbeddedFormula(wb, searchFirst);
    if (result.written) RecordFormulaSource(wb.formula, p, result.clauseCount);
  } else {
    result = BuildCnf(p, wb.formulaFile, wb.formula);
  }
  if (result.written) {
    wb.formulaDigits = AdmittedDigits(p);
  } else {
    wb.formula = FormulaRecord{};
    wb.formulaDigits.clear();
  }
  return result;
}

void FailFormulaWrite(Workbench& wb, bool notFormulaFile, const std::string& error) {
  wb.solverFailed = true;
  wb.solverMessage = notFormulaFile ? kSolverFailedMessage : error;
  wb.solverCause = notFormulaFile ? NotFormulaFileLine(wb.formulaFile) : "";
}

std::size_t SolverOutputLimit(std::int64_t varCount) {
  // Every literal with its sign and a blank; numbers of d digits run from 10^(d-1).
  std::size_t bytes = 0;
  std::int64_t first = 1;
  for (std::size_t digits = 1; first <= varCount; ++digits, first *= 10) {
    bytes += static_cast<std::size_t>(std::min(varCount, first * 10 - 1) - first + 1) * (digits + 2);
  }
  return bytes + (16u << 20);
}

namespace {

// A run of the solver program on the formula file, on the worker thread.
SolverVerdict RunExternal(Workbench& wb, AnswerKind& answer) {
  wb.solverProgram.Reset();
  SolverThread thread(SolverArgv(wb, wb.formulaFile), wb.solverProgram, SolverOutputLimit(wb.puzzle.varCount));
  while (!thread.WaitFor(kEventInterval)) wb.ProcessEvents();
  SolverVerdict verdict = std::move(thread.Verdict());
  answer = ReadSolverAnswer(wb, verdict.output);
  return verdict;
}

// A solve of the instance in this process, on this thread. Stop Reduce and
// Abort (which set solverAborted) end it; events are let run now and then
// while it searches, as they are while the program runs.
SolverVerdict RunEmbedded(Workbench& wb, AnswerKind& answer) {
  SolverVerdict verdict;
  if (!wb.embedded.HasFormula()) {
    answer = ReadSolverAnswer(wb, "");
    return verdict;
  }
  const EmbeddedSolver::Result result = wb.embedded.Solve([&wb] {
    wb.PollStopRequest();
    return wb.solverAborted;
  });
  if (result == EmbeddedSolver::Result::Satisfiable) {
    answer = ReadModel(wb, [&wb](int var) { return wb.embedded.Value(var); });
  } else if (result == EmbeddedSolver::Result::Unsatisfiable) {
    answer = AnswerKind::Unsatisfiable;
  } else {
    answer = ReadSolverAnswer(wb, "");
    verdict.terminated = true;
  }
  return verdict;
}

}  // namespace

AnswerKind RunSolverOnFormula(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<std::uint16_t> before = p.grid;
  wb.solutionLines.clear();
  AnswerKind answer = AnswerKind::Incomplete;
  const SolverVerdict verdict = wb.embeddedSolver ? RunEmbedded(wb, answer) : RunExternal(wb, answer);
  const bool stopped = wb.solverAborted || verdict.terminated;
  std::string failure = verdict.message;
  std::string cause = verdict.cause;
  if (failure.empty() && answer == AnswerKind::Model) {
    // The process ended well; what is wrong is the model, and the cause names it.
    AnswerFaultLines fault = AnswerFault(wb);
    failure = std::move(fault.message);
    if (!failure.empty()) cause = std::move(fault.cause);
  }
  const bool checkedModel = failure.empty() && answer == AnswerKind::Model;
  if (failure.empty() && !checkedModel) failure = verdict.signalMessage;
  if (failure.empty() && answer == AnswerKind::Incomplete && !stopped) failure = kNoCompleteAnswerMessage;

  wb.solverFailed = !failure.empty();
  wb.solverCause = cause;
  if (wb.solverFailed) wb.solverMessage = failure;
  if (answer != AnswerKind::Unsatisfiable && (wb.solverFailed || answer != AnswerKind::Model)) {
    // No solution: the puzzle stays as it was, and nothing is left to exclude.
    p.grid = before;
    ReadSolverAnswer(wb, "");
    answer = AnswerKind::Incomplete;
  }
  return answer;
}

BlockingClauseResult BlockSolution(Workbench& wb) {
  if (!wb.embeddedSolver) return AddBlockingClause(wb.solutionLines, wb.puzzle.gridSize, wb.formula, wb.formulaFile);
  const std::optional<std::vector<int>> literals = BlockingLiterals(wb.solutionLines, wb.puzzle.gridSize);
  if (!literals) return {BlockingStatus::NoCompleteSolution, false, {}};
  if (!wb.embedded.HasFormula() || !wb.formula.known) {
    return {BlockingStatus::FileError, false, "ERROR: there is no formula to add the blocking clause to."};
  }
  wb.embedded.AddBlockingClause(*literals);
  wb.formula.blockingClauses.push_back(*literals);
  return {};
}

void LogSolverFailure(Workbench& wb) {
  wb.Log(wb.solverMessage);
  if (!wb.solverCause.empty()) wb.Log(wb.solverCause);
}

SolverInvocation InvokeSolver(Workbench& wb, std::int64_t limit, bool writeCnf) {
  SolverInvocation result;
  if (writeCnf) {
    result.clauseCount = CountClauses(wb.puzzle);
    if (result.clauseCount > limit) return result;
  }
  FormulaLockScope lock(wb);
  if (lock.Stopped()) {
    ReadSolverAnswer(wb, "");
    return result;
  }
  if (writeCnf) {
    const CnfFileResult cnf = WriteFormulaFile(wb);
    if (!cnf.written) {
      wb.solutionLines.clear();
      FailFormulaWrite(wb, cnf.notFormulaFile, cnf.error);
      return result;
    }
  }
  wb.solutionLines.clear();
  wb.Log(kInvokingSolver);
  wb.ProcessEvents();
  RunSolverOnFormula(wb);
  result.solverRan = true;
  return result;
}

}  // namespace quillion
