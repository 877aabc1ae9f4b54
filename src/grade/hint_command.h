// Hint (the Difficulty group's button) and the line of `quillion-cli hint`.
//
// Hint works from the position as shown: the grid (givens and the digits
// placed since) and the candidates as they stand, so that a step the
// techniques of a Solve already took is not proposed again. Candidates left
// behind by a command that moved digits without them (CandidatesInStep) are
// not shown, and the hint rebuilds them from the digits. It writes the log
// line of the step the rater would take next, records its cells for the
// grid view (Workbench::hint) and changes nothing. Where the candidates
// shown have lost a solution digit, it names those cells instead (and marks
// them); where a digit is wrong, it says so.
//
// The click runs as Rate puzzle does: while it runs its button reads
// "Abort" (a click stops it, as Stop Reduce does), and while another command
// runs it does nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grade/rate_command.h"
#include "grade/rater.h"
#include "shell/workbench.h"

namespace quillion {

inline constexpr std::string_view kHintSolved = "The puzzle is solved.";
inline constexpr std::string_view kHintNoSolution = "This position has no solution: a digit in the grid is wrong.";
inline constexpr std::string_view kHintCandidatesNoSolution = "The candidates shown leave this position no solution.";
inline constexpr std::string_view kHintStuck = "The techniques cannot advance from this position.";
inline constexpr std::string_view kHintStopped = "Hint stopped.";
inline constexpr std::string_view kHintOutOfTime = "The techniques found no step in the time budget.";

// "The candidates shown have lost a solution digit in r5c1, r6c1 and 2 more
// cells." (cells r*N + c of a grid of gridSize), or kHintCandidatesNoSolution
// without cells.
std::string LostCandidatesLine(const std::vector<int>& cells, int gridSize);

// The position the hint works from: the puzzle with its candidates, or with
// them rebuilt where they do not describe the grid.
Puzzle ShownPosition(const Puzzle& puzzle);

void HintPuzzle(Workbench& wb);

// The two halves of the click: the rater's next step from the position shown
// (nothing when the click stopped another command or did not start), and its
// line and marks.
std::optional<Rater::Hint> FindHint(Workbench& wb);
void ShowHint(Workbench& wb, const Rater::Hint& hint);

// The hint's line for the puzzle text (a position, with the candidates the
// text holds), or "rejected".
RateBatchResult HintBatchPuzzle(Workbench& wb, Rater& rater, std::string_view puzzleText);

}  // namespace quillion
