#include "solver/solver_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "solver/answer_check.h"
#include "solver/solver_command.h"
#include "solver/solver_messages.h"
#include "solver/solver_thread.h"

namespace quillion {

FormulaLockScope::FormulaLockScope(Workbench& wb) : wb_(wb) {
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
}

FormulaLockScope::~FormulaLockScope() {
  if (held_) wb_.formulaLock.Release();
}

CnfFileResult WriteFormulaFile(Workbench& wb) {
  const Puzzle& p = wb.puzzle;
  CnfFileResult result = BuildCnf(p, wb.formulaFile);
  struct stat info {};
  if (result.written && ::stat(wb.formulaFile.c_str(), &info) == 0) {
    wb.formulaDigits = AdmittedDigits(p);
    wb.formulaVariants = p.variants;
    wb.formulaLines = 3 + result.clauseCount;
    wb.formulaBytes = info.st_size;
  } else {
    wb.formulaDigits.clear();
    wb.formulaLines = wb.formulaBytes = 0;
  }
  return result;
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

AnswerKind RunSolverOnFormula(Workbench& wb) {
  Puzzle& p = wb.puzzle;
  const std::vector<std::uint16_t> before = p.grid;
  wb.solutionLines.clear();
  wb.solverProgram.Reset();
  SolverThread thread(SolverArgv(wb, wb.formulaFile), wb.solverProgram, SolverOutputLimit(p.varCount));
  while (!thread.WaitFor(kEventInterval)) wb.ProcessEvents();

  SolverVerdict& verdict = thread.Verdict();
  const bool stopped = wb.solverAborted || verdict.terminated;
  AnswerKind answer = ReadSolverAnswer(wb, verdict.output);
  std::string failure = verdict.message;
  if (failure.empty() && answer == AnswerKind::Model) failure = AnswerFault(wb);
  const bool checkedModel = failure.empty() && answer == AnswerKind::Model;
  if (failure.empty() && !checkedModel) failure = verdict.signalMessage;
  if (failure.empty() && answer == AnswerKind::Incomplete && !stopped) failure = kNoCompleteAnswerMessage;

  wb.solverFailed = !failure.empty();
  wb.solverCause = verdict.cause;
  if (wb.solverFailed) wb.solverMessage = failure;
  if (answer != AnswerKind::Unsatisfiable && (wb.solverFailed || answer != AnswerKind::Model)) {
    // No solution: the puzzle stays as it was, and nothing is left to exclude.
    p.grid = before;
    ReadSolverAnswer(wb, "");
    answer = AnswerKind::Incomplete;
  }
  return answer;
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
      wb.solverFailed = true;
      wb.solverMessage = cnf.error;
      wb.solverCause.clear();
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
