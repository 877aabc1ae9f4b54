/*
 * Both readers parse an answer by the grid size and wb.formulaDigits, then pass it to TakeAnswer,
 * the one place here that changes the workbench.
 */
#include "solver/take_answer.h"

#include <cstdint>

namespace quillion {

AnswerKind TakeAnswer(Workbench& wb, const SolverAnswer& answer) {
  for (const std::string& line : answer.timingLines) wb.Log(line);
  // The loop follows the answer's own digits, so an answer without them leaves the grid alone.
  for (std::size_t cell = 0; cell < answer.digits.size(); ++cell) {
    if (answer.digits[cell] != 0) wb.puzzle.grid[cell] = static_cast<std::uint16_t>(answer.digits[cell]);
  }
  wb.solutionLines = answer.solutionLines;
  return answer.kind;
}

AnswerKind ReadSolverAnswer(Workbench& wb, std::string_view output) {
  return TakeAnswer(wb, ReadAnswerText(output, wb.puzzle.gridSize, wb.formulaDigits));
}

AnswerKind ReadModel(Workbench& wb, const std::function<bool(int var)>& isTrue) {
  return TakeAnswer(wb, ReadModelValues(wb.puzzle.gridSize, wb.formulaDigits, isTrue));
}

}  // namespace quillion
