#include "grid_batch.h"

#include <algorithm>

#include "generate/default_grid.h"
#include "generate/grid_source.h"
#include "generate/shuffle_grid.h"
#include "search/solver_messages.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion::cli {

namespace {

// A refusal writes its message between empty lines; standard error gets the message.
BatchResult Refused(HeadlessPanel& panel) {
  BatchResult result;
  result.refused = true;
  for (const std::string& line : panel.TakeLines()) {
    if (line.empty()) continue;
    if (!result.error.empty()) result.error += '\n';
    result.error += line;
  }
  return result;
}

}  // namespace

// A grid of the grid source, drawn from the item's random stream. No grid
// under the rules (or none within the search's effort limit) ends the batch
// with the reason and status 1: every further item would end alike.
BatchResult RandomGridLine(const CliOptions&, HeadlessPanel&, Workbench& wb, std::string_view) {
  wb.SyncVariants();
  wb.stopRequested = false;
  Puzzle& p = wb.puzzle;
  GridSourceResult made = MakeRandomGrid(
      p.boxRows, p.boxCols, p.rules, wb.Rng()(), [&wb] { return wb.PollStopRequest(); }, p.regions, p.extraRegions);
  BatchResult result;
  if (made.outcome == GridSourceOutcome::Made) {
    p.grid = std::move(made.grid);
    result.line = OneLineForm(p);
  } else {
    result.stopped = made.outcome == GridSourceOutcome::Stopped;
    result.failed = !result.stopped;
    result.last = !result.stopped;
    result.error = made.reason;
  }
  return result;
}

BatchResult DefaultGridLine(const CliOptions&, HeadlessPanel& panel, Workbench& wb, std::string_view) {
  BatchResult result;
  wb.solverFailed = false;
  BDefaultClick(wb);
  result.stopped = wb.stopRequested;
  if (wb.solverFailed) {
    result.error = wb.solverMessage;
    result.failed = true;
  } else if (!result.stopped && std::find(wb.puzzle.grid.begin(), wb.puzzle.grid.end(), 0) != wb.puzzle.grid.end()) {
    // The solver found that no grid exists under these rules: so will every further one.
    result.error = kNoValidGrid;
    result.failed = true;
    result.last = true;
    panel.TakeLines();
    return result;
  }
  panel.TakeLines();
  if (!result.stopped) result.line = OneLineForm(wb.puzzle);
  return result;
}

BatchResult FewCluesLine(const CliOptions&, HeadlessPanel& panel, Workbench& wb, std::string_view) {
  wb.solverFailed = false;
  if (!BLowClueGridClick(wb)) return Refused(panel);
  panel.TakeLines();
  BatchResult result;
  result.line = OneLineForm(wb.puzzle);
  return result;
}

BatchResult ShuffleLine(const CliOptions&, HeadlessPanel& panel, Workbench& wb, std::string_view text) {
  const bool read = PastePuzzle(wb, text);
  if (read) BPermuteClick(wb);
  panel.TakeLines();
  BatchResult result;
  result.line = read ? OneLineForm(wb.puzzle) : "rejected";
  return result;
}

}  // namespace quillion::cli
