#include "rating_commands.h"

#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "grade/rater.h"
#include "session_commands.h"
#include "shell/puzzle_change.h"

namespace quillion::cli {

namespace {

BatchResult ResultOf(const RateBatchResult& rated) {
  BatchResult result;
  result.line = rated.line;
  result.stopped = rated.stopped;
  return result;
}

}  // namespace

SingleEnd RateSingle(const CliOptions& options, Workbench& wb) {
  if (!options.triple) return ClickItsButton(options, wb);
  const PuzzleChangeScope change(wb);  // as around every click
  RatePuzzle(wb, /*withTriple=*/true);
  return SingleEnd::Ran;
}

BatchResult RateLine(const CliOptions& options, HeadlessPanel&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  return ResultOf(RateBatchPuzzle(wb, rater, text, {.lines = false}, options.triple));
}

BatchResult HintLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  return ResultOf(HintBatchPuzzle(wb, rater, text));
}

}  // namespace quillion::cli
