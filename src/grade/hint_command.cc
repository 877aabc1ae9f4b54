/*
 * Asks the rater for the next step from the position shown and turns the answer into a log line
 * and cell marks. A click runs FindHint, which searches while the workbench is busy and clears the
 * old marks, then ShowHint, which logs the outcome. The batch path pastes its puzzle first, uses
 * the caller's rater and returns the line in the result. Both search a copy from ShownPosition and
 * take their wording from OutcomeLine.
 */
#include "grade/hint_command.h"

#include <algorithm>

#include "deduce/units.h"
#include "model/candidates_in_step.h"
#include "shell/abort_caption.h"
#include "shell/controls.h"
#include "textio/puzzle_commands.h"

namespace quillion {

namespace {

constexpr std::size_t kCellsNamed = 3;

// The line of every outcome but a step; empty for a stop.
std::string OutcomeLine(const Rater::Hint& hint, int gridSize) {
  switch (hint.outcome) {
    case Rater::HintOutcome::Step:
      return hint.step.line;
    case Rater::HintOutcome::Solved:
      return std::string(kHintSolved);
    case Rater::HintOutcome::NoSolution:
      return std::string(kHintNoSolution);
    case Rater::HintOutcome::LostCandidates:
      return LostCandidatesLine(hint.step.cells.changed, gridSize);
    case Rater::HintOutcome::Stuck:
      return std::string(kHintStuck);
    case Rater::HintOutcome::OutOfTime:
      return std::string(kHintOutOfTime);
    case Rater::HintOutcome::Stopped:
      break;
  }
  return "";
}

}  // namespace

std::string LostCandidatesLine(const std::vector<int>& cells, int gridSize) {
  if (cells.empty()) return std::string(kHintCandidatesNoSolution);
  const std::size_t named = std::min(cells.size(), kCellsNamed);
  std::string line = "The candidates shown have lost a solution digit in ";
  for (std::size_t i = 0; i < named; ++i) {
    // " and " joins the last cell only when none are left over: 3 cells give "a, b and c", while 5
    // give "a, b, c" and leave the " and " to "2 more cells" below.
    if (i > 0) line += i + 1 == named && named == cells.size() ? " and " : ", ";
    line += CellName({cells[i] / gridSize, cells[i] % gridSize});
  }
  if (const std::size_t more = cells.size() - named; more > 0) {
    line += " and " + std::to_string(more) + (more == 1 ? " more cell" : " more cells");
  }
  return line + ".";
}

Puzzle ShownPosition(const Puzzle& puzzle) {
  Puzzle position = puzzle;
  // Rebuilt on the copy alone, so asking for a hint leaves the puzzle's own candidates as they
  // were.
  if (!CandidatesInStep(position)) position.RebuildCandidates();
  return position;
}

std::optional<Rater::Hint> FindHint(Workbench& wb) {
  if (!StartsAbortableCommand(wb, Control::BHint, kHintCaption)) return std::nullopt;
  const AbortCaptionScope abortCaption(wb.panel, Control::BHint);
  Workbench::BusyScope busy(wb);
  wb.ProcessEvents();  // the window shows the command running at once
  wb.SyncVariants();
  Rater rater(wb);
  Rater::Hint hint = rater.NextStep(ShownPosition(wb.puzzle));
  // A stop is already told by the outcome; a request left set could end the next command that
  // polls it.
  wb.stopRequested = false;
  // A step logged before belongs to another position.
  wb.lastStep = {};
  wb.hint = {};
  return hint;
}

void ShowHint(Workbench& wb, const Rater::Hint& hint) {
  const bool marks = hint.outcome == Rater::HintOutcome::Step || hint.outcome == Rater::HintOutcome::LostCandidates;
  // Other outcomes leave the marks empty, as FindHint left them.
  if (marks) wb.hint = {wb.puzzle.grid, hint.step.cells};
  wb.Log(hint.outcome == Rater::HintOutcome::Stopped ? std::string(kHintStopped)
                                                     : OutcomeLine(hint, wb.puzzle.gridSize));
}

void HintPuzzle(Workbench& wb) {
  if (const std::optional<Rater::Hint> hint = FindHint(wb)) ShowHint(wb, *hint);
}

RateBatchResult HintBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText) {
  RateBatchResult result;
  if (!PastePuzzle(wb, puzzleText)) {
    result.line = "rejected";
    return result;
  }
  Workbench::BusyScope busy(wb);
  result.read = true;
  result.hint = rater.NextStep(ShownPosition(wb.puzzle));
  if (result.hint.outcome == Rater::HintOutcome::Stopped) {
    // The line stays unset here: the flag alone tells the caller of a stop.
    result.stopped = true;
  } else {
    result.line = OutcomeLine(result.hint, wb.puzzle.gridSize);
  }
  return result;
}

}  // namespace quillion
