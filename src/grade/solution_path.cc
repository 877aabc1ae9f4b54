/*
 * Has the rater solve the givens once, then rebuilds positions by replaying the recorded changes
 * from the start, so a path stores one full puzzle and a change per step. Showing a step swaps the
 * rebuilt position into the workbench and then marks its cells. The two searches hold the
 * workbench busy while they run, and neither starts when it is busy already.
 */
#include "grade/solution_path.h"

#include "grade/hint_command.h"
#include "grade/rate_command.h"
#include "shell/puzzle_change.h"

namespace quillion {

namespace {

Puzzle GivensPosition(const Workbench& wb) {
  Puzzle position = wb.puzzle;
  // Givens of another size than the grid are passed over, and the digits now on the grid stand in
  // for them.
  if (wb.givens.size() == position.grid.size()) position.grid = wb.givens;
  position.RebuildCandidates();
  return position;
}

}  // namespace

SolutionPath RatedPath(Workbench& wb) {
  SolutionPath path;
  // The caller then gets the default path: verdict Stopped, no steps and an empty summary.
  if (wb.IsBusy()) return path;
  Workbench::BusyScope busy(wb);
  wb.SyncVariants();
  wb.ProcessEvents();
  path.start = GivensPosition(wb);
  Rater rater(wb);
  RaterOptions options;
  // PositionAt replays these changes, so the rater has to record them.
  options.changes = true;
  const Rating rating = rater.Rate(path.start, options);
  // Cleared so that a stop meant for this search does not end the next command.
  wb.stopRequested = false;
  path.verdict = rating.verdict;
  switch (rating.verdict) {
    case RatingVerdict::NoSolution:
      path.summary = kNoSolutionNotRated;
      break;
    case RatingVerdict::Multiple:
      path.summary = kSeveralSolutionsNotRated;
      break;
    case RatingVerdict::Unsettled:
      path.summary = kUnsettledNotRated;
      break;
    case RatingVerdict::Stopped:
      path.summary = kRatingStopped;
      break;
    case RatingVerdict::Rated:
      path.summary = SummaryLine(rating);
      path.steps = rating.steps;
      break;
  }
  return path;
}

Puzzle PositionAt(const SolutionPath& path, std::size_t step) {
  Puzzle position = path.start;
  // Step 0 gives the start itself, and a step past the end gives the position after the last one.
  for (std::size_t k = 0; k < step && k < path.steps.size(); ++k) ApplyChange(position, path.steps[k].change);
  return position;
}

bool ShowPathStep(Workbench& wb, const SolutionPath& path, std::size_t step) {
  if (wb.IsBusy() || step >= path.steps.size() || path.start.grid.size() != wb.puzzle.grid.size()) return false;
  // Equal cell counts do not settle the shape: 2x3 and 3x2 boxes both make a grid of 36 cells.
  if (path.start.boxRows != wb.puzzle.boxRows || path.start.boxCols != wb.puzzle.boxCols) return false;
  // The path belongs to the givens it was found for.
  for (std::size_t cell = 0; cell < path.start.grid.size(); ++cell) {
    if (cell < wb.givens.size() && wb.givens[cell] != path.start.grid[cell]) return false;
  }
  const PuzzleChangeScope change(wb);
  const PuzzleState before = CurrentState(wb);
  Puzzle position = PositionAt(path, step);
  // The path holds the rules from when it was found, and the workbench keeps those in force now.
  position.rules = wb.puzzle.rules;
  wb.puzzle = std::move(position);
  // A position with the same digits but other candidates is recorded here;
  // the scope records one with other digits.
  if (wb.history.Enabled() && CurrentState(wb).SamePuzzle(before) && CurrentState(wb) != before) {
    wb.history.Record(before);
  }
  wb.PuzzleReplaced();
  // Comes after the swap because the hint takes its grid from wb.puzzle.
  MarkStep(wb, path.steps[step]);
  return true;
}

Rater::StepsFound StepsHere(Workbench& wb, std::size_t most) {
  if (wb.IsBusy()) return {};
  Workbench::BusyScope busy(wb);
  wb.SyncVariants();
  wb.ProcessEvents();
  Rater rater(wb);
  Rater::StepsFound found = rater.StepsAt(ShownPosition(wb.puzzle), most);
  wb.stopRequested = false;
  return found;
}

void MarkStep(Workbench& wb, const RatedStep& step) {
  wb.lastStep = {};
  wb.hint = {wb.puzzle.grid, step.cells, {}, {}};
  wb.panel.PuzzleChanged();
}

}  // namespace quillion
