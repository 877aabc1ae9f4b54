#include "generate/batch_reduce.h"

#include <algorithm>

#include "generate/check_solution.h"
#include "generate/reduce_basic.h"
#include "generate/reduce_sat.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {

namespace {

BatchLineResult Line(std::string text) {
  BatchLineResult result;
  result.line = std::move(text);
  return result;
}

}  // namespace

BatchLineResult CheckBatchPuzzle(Workbench& wb, std::string_view puzzleText) {
  if (!PastePuzzle(wb, puzzleText)) return Line("rejected");
  return Line(BCheckSolutionClick(wb) ? "valid" : "invalid");
}

BatchLineResult ReduceBatchPuzzle(Workbench& wb, std::string_view puzzleText, Control button) {
  if (!PastePuzzle(wb, puzzleText)) return Line("rejected");
  const ReduceResult result = button == Control::BReduceSAT ? BReduceSATClick(wb) : BReduceBasicClick(wb);
  const auto& grid = wb.puzzle.grid;
  const auto givens = std::count_if(grid.begin(), grid.end(), [](std::uint16_t v) { return v != 0; });
  BatchLineResult line = Line(std::to_string(givens) + "\t" + OneLineForm(wb.puzzle));
  switch (result.outcome) {
    case ReduceOutcome::BreaksRule:
      line.error = kGivensBreakRule;
      break;
    case ReduceOutcome::NoSolution:
      line.error = kNoSolutionToReduce;
      break;
    case ReduceOutcome::SolverFailed:
      line.error = wb.solverMessage;
      line.failed = true;
      break;
    case ReduceOutcome::Stopped:
      line.stopped = true;
      break;
    default:
      break;
  }
  return line;
}

}  // namespace quillion
