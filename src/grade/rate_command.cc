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

std::string TripleLine(const Rating& rating) { return "ER/EP/ED " + TripleField(rating); }

void RatePuzzle(Workbench& wb, bool withTriple) {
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
  if (withTriple) wb.Log(TripleLine(rating));
}

RateBatchResult RateBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText, const RaterOptions& options,
                                bool withTriple) {
  RateBatchResult result;
  if (!PastePuzzle(wb, puzzleText)) {
    result.line = "rejected\t" + std::string(puzzleText);
    return result;
  }
  Workbench::BusyScope busy(wb);
  const Puzzle position = GivensOf(wb);
  result.read = true;
  result.rating = rater.Rate(position, options);
  const Rating& rating = result.rating;
  switch (rating.verdict) {
    case RatingVerdict::NoSolution:
      result.line = "unsolvable\t" + PuzzleField(position);
      break;
    case RatingVerdict::Multiple:
      result.line = "multiple\t" + PuzzleField(position);
      break;
    case RatingVerdict::Unsettled:
      result.line = "unsettled\t" + PuzzleField(position);
      break;
    case RatingVerdict::Stopped:
      result.stopped = true;
      break;
    case RatingVerdict::Rated:
      result.line = RatingField(rating) + "\t" + std::string(LevelName(LevelOf(rating.rating))) + "\t" +
                    std::to_string(rating.score) + "\t" + rating.deciding + "\t" +
                    (withTriple ? TripleField(rating) + "\t" : "") + PuzzleField(position);
      break;
  }
  return result;
}

}  // namespace quillion
