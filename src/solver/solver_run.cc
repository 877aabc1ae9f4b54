#include "solver/solver_run.h"

#include "solver/solver_command.h"
#include "solver/solver_messages.h"
#include "solver/solver_thread.h"

namespace quillion {

CnfFileResult WriteFormulaFile(Workbench& wb) {
  CnfFileResult result = BuildCnf(wb.puzzle);
  if (result.written) {
    wb.formulaDigits = AdmittedDigits(wb.puzzle);
  } else {
    wb.formulaDigits.clear();
  }
  return result;
}

AnswerKind RunSolverOnFormula(Workbench& wb) {
  wb.solutionLines.clear();
  wb.solverProgram.Reset();
  SolverThread thread(SolverArgv(wb, kCnfFileName), wb.solverProgram);
  while (!thread.WaitFor(kEventInterval)) wb.ProcessEvents();

  SolverVerdict& verdict = thread.Verdict();
  wb.solverFailed = verdict.failed;
  if (verdict.failed) wb.solverMessage = verdict.message;
  const AnswerKind answer = ReadSolverAnswer(wb, verdict.output);
  const bool stopped = wb.solverAborted || verdict.terminated;
  if (answer == AnswerKind::Incomplete && !stopped && !wb.solverFailed) {
    wb.solverFailed = true;
    wb.solverMessage = kNoCompleteAnswerMessage;
  }
  return answer;
}

SolverInvocation InvokeSolver(Workbench& wb, std::int64_t limit, bool writeCnf) {
  SolverInvocation result;
  if (writeCnf) {
    result.clauseCount = CountClauses(wb.puzzle);
    if (result.clauseCount > limit) return result;
    const CnfFileResult cnf = WriteFormulaFile(wb);
    if (!cnf.written) {
      wb.solutionLines.clear();
      wb.solverFailed = true;
      wb.solverMessage = cnf.error;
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
