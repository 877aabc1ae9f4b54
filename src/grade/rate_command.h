// Rate puzzle (the Difficulty group's button) and the line of
// `quillion-cli rate --batch`; Hint is grade/hint_command.h.
//
// Rate rates the puzzle's givens (Workbench::givens; the grid when there are
// none) and writes every step of the rated solve with its value, then
//
//   Rating 4.2 (Expert), score 1234, deciding step: XY-Wing
//
// (score: the sum of the steps' values in tenths), and on request the
// Patterns Game's triple after it:
//
//   ER/EP/ED 7.2/1.2/1.2
//
// It is the click on its button: while it runs the button reads "Abort" (a
// click stops it, as Stop Reduce does), and while another command runs it
// does nothing.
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

// "Rating 4.2 (Expert), score 1234, deciding step: XY-Wing"
std::string SummaryLine(const Rating& rating);
// "4.2  hidden single in box 5: r4c6 = 7"
std::string StepLine(const RatedStep& step);
// "ER/EP/ED 7.2/1.2/1.2"
std::string TripleLine(const Rating& rating);

void RatePuzzle(Workbench& wb, bool withTriple = false);

struct RateBatchResult {
  std::string line;
  bool stopped = false;
  bool read = false;  // the text was a puzzle: rating or hint holds what the line says
  Rating rating;      // RateBatchPuzzle
  Rater::Hint hint;   // HintBatchPuzzle
};

// "RATING<TAB>LEVEL<TAB>SCORE<TAB>TECHNIQUE<TAB>PUZZLE" for the puzzle text
// read as Paste reads it (box size and switches as they are), or
// "unsolvable", "multiple", "unsettled" or "rejected", a tab and the puzzle;
// withTriple puts the ER/EP/ED field ("7.2/1.2/1.2") before the puzzle of a
// rated one. The rater is the worker's own, kept from puzzle to puzzle. The
// batch keeps no steps; a caller that shows them asks for them in options
// (the line is the same).
RateBatchResult RateBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText,
                                const RaterOptions& options = {.lines = false}, bool withTriple = false);

}  // namespace quillion
