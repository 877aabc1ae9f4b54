#include "rating_commands.h"

#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "grade/rater.h"

namespace quillion::cli {

namespace {

BatchResult ResultOf(const RateBatchResult& rated) {
  BatchResult result;
  result.line = rated.line;
  result.stopped = rated.stopped;
  return result;
}

}  // namespace

BatchResult RateLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  return ResultOf(RateBatchPuzzle(wb, rater, text));
}

BatchResult HintLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view text) {
  Rater rater(wb);
  return ResultOf(HintBatchPuzzle(wb, rater, text));
}

}  // namespace quillion::cli
