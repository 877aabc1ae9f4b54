// The commands of the Difficulty group that report on a puzzle: Rate puzzle
// and Hint, and the lines of `quillion-cli rate --batch` and `hint --batch`.
//
// Rate rates the puzzle's givens (Workbench::givens; the grid when there are
// none) and writes every step of the rated solve with its value, then
//
//   Rating 4.2 (Expert), score 1234, deciding step: XY-Wing
//
// (score: the sum of the steps' values in tenths). Hint writes the log line
// of the step the rater would take next from the grid as it stands (givens
// and the digits placed since, candidates rebuilt from them), records its
// cells for the grid view (Workbench::hint) and changes nothing.
//
// Both are the clicks on their buttons: while one runs its button reads
// "Abort" (a click stops it, as Stop Reduce does), and while another command
// runs they do nothing.
#pragma once

#include <string>
#include <string_view>

#include "grade/rater.h"
#include "shell/workbench.h"

namespace quillion {

inline constexpr std::string_view kNoSolutionNotRated = "The puzzle has no solution: not rated.";
inline constexpr std::string_view kSeveralSolutionsNotRated = "The puzzle has more than one solution: not rated.";
inline constexpr std::string_view kUnsettledNotRated =
    "Whether the puzzle has one solution was not settled: not rated.";
inline constexpr std::string_view kRatingStopped = "Rating stopped.";
inline constexpr std::string_view kHintSolved = "The puzzle is solved.";
inline constexpr std::string_view kHintNoSolution = "This position has no solution: a digit in the grid is wrong.";
inline constexpr std::string_view kHintStuck = "The techniques cannot advance from this position.";
inline constexpr std::string_view kHintStopped = "Hint stopped.";
inline constexpr std::string_view kHintOutOfTime = "The techniques found no step in the time budget.";

// "Rating 4.2 (Expert), score 1234, deciding step: XY-Wing"
std::string SummaryLine(const Rating& rating);
// "4.2  hidden single in box 5: r4c6 = 7"
std::string StepLine(const RatedStep& step);

void RatePuzzle(Workbench& wb);
void HintPuzzle(Workbench& wb);

struct RateBatchResult {
  std::string line;
  bool stopped = false;
  bool read = false;  // the text was a puzzle: rating or hint holds what the line says
  Rating rating;      // RateBatchPuzzle
  Rater::Hint hint;   // HintBatchPuzzle
};

// "RATING<TAB>LEVEL<TAB>SCORE<TAB>TECHNIQUE<TAB>PUZZLE" for the puzzle text
// read as Paste reads it (box size and switches as they are), or
// "unsolvable", "multiple", "unsettled" or "rejected", a tab and the puzzle. The rater
// is the worker's own, kept from puzzle to puzzle. The batch keeps no steps;
// a caller that shows them asks for them in options (the line is the same).
RateBatchResult RateBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText,
                                const RaterOptions& options = {.lines = false});
// The hint's line for the puzzle text (a position), or "rejected".
RateBatchResult HintBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText);

}  // namespace quillion
