#include "grade/rate_command.h"

#include "grade/rating_scale.h"
#include "shell/abort_caption.h"
#include "shell/controls.h"
#include "textio/printer.h"
#include "textio/puzzle_commands.h"

namespace quillion {

namespace {

// The puzzle as loaded: the givens in the grid of a copy of the puzzle.
Puzzle GivensOf(const Workbench& wb) {
  Puzzle position = wb.puzzle;
  if (wb.givens.size() == position.grid.size()) position.grid = wb.givens;
  return position;
}

std::string PuzzleField(const Puzzle& position) { return OneLineForm(position); }

}  // namespace

std::string SummaryLine(const Rating& rating) {
  return "Rating " + RatingField(rating) + " (" + std::string(LevelName(LevelOf(rating.rating))) + "), score " +
         std::to_string(rating.score) + ", deciding step: " + rating.deciding;
}

std::string StepLine(const RatedStep& step) { return RatingText(step.value) + "  " + step.line; }

void RatePuzzle(Workbench& wb) {
  if (!StartsAbortableCommand(wb, Control::BRatePuzzle, kRatePuzzleCaption)) return;
  const AbortCaptionScope abortCaption(wb.panel, Control::BRatePuzzle);
  Workbench::BusyScope busy(wb);
  wb.ProcessEvents();  // the window shows the command running at once
  Rater rater(wb);
  const Rating rating = rater.Rate(GivensOf(wb));
  wb.stopRequested = false;
  switch (rating.verdict) {
    case RatingVerdict::NoSolution:
      wb.Log(kNoSolutionNotRated);
      return;
    case RatingVerdict::Multiple:
      wb.Log(kSeveralSolutionsNotRated);
      return;
    case RatingVerdict::Unsettled:
      wb.Log(kUnsettledNotRated);
      return;
    case RatingVerdict::Stopped:
      wb.Log(kRatingStopped);
      return;
    case RatingVerdict::Rated:
      break;
  }
  for (const RatedStep& step : rating.steps) wb.Log(StepLine(step));
  wb.Log(SummaryLine(rating));
}

RateBatchResult RateBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText) {
  if (!PastePuzzle(wb, puzzleText)) return {"rejected\t" + std::string(puzzleText), false};
  Workbench::BusyScope busy(wb);
  const Puzzle position = GivensOf(wb);
  const Rating rating = rater.Rate(position, {.lines = false});
  switch (rating.verdict) {
    case RatingVerdict::NoSolution:
      return {"unsolvable\t" + PuzzleField(position), false};
    case RatingVerdict::Multiple:
      return {"multiple\t" + PuzzleField(position), false};
    case RatingVerdict::Unsettled:
      return {"unsettled\t" + PuzzleField(position), false};
    case RatingVerdict::Stopped:
      return {"", true};
    case RatingVerdict::Rated:
      break;
  }
  return {RatingField(rating) + "\t" + std::string(LevelName(LevelOf(rating.rating))) + "\t" +
              std::to_string(rating.score) + "\t" + rating.deciding + "\t" + PuzzleField(position),
          false};
}

}  // namespace quillion
