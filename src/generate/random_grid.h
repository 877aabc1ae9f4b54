// Random Grid (BCreate): a random complete grid for the classic rules, found
// by local search. Every row starts as a random permutation of the digits;
// random swaps of two cells of one row stand whenever they do not raise the
// count of column and box errors, until none is left. An attempt that has
// counted a million swaps without success starts afresh. While the search
// runs the button reads "Abort"; a click on it, or on "Stop Reduce", stops it
// with "Grid generation aborted." and the swaps line, and the puzzle stays
// as it was before the click. Under the project's own rules alone (none of
// X, P, W and NC+ switched on) the grid comes from the grid source
// (generate/grid_source.h) instead.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"
#include "shell/workbench.h"

namespace quillion {

// Counted swaps per attempt, and how often progress is reported and window
// events run (in counted swaps).
inline constexpr std::uint64_t kSwapsPerAttempt = 1000000;
inline constexpr std::uint64_t kProgressInterval = 1000;

// The digit counts of every column and box of a grid, kept up to date under
// swaps inside a row, so that a trial costs O(1): SwapDelta gives exactly the
// change of SwapErrors(r, c1, c2) that exchanging the two cells would cause.
class SwapCounts {
 public:
  explicit SwapCounts(const Puzzle& puzzle);

  int SwapDelta(const Puzzle& puzzle, int r, int c1, int c2) const;
  // Exchanges the two cells in the grid and in the counts.
  void Swap(Puzzle& puzzle, int r, int c1, int c2);

 private:
  int& ColCount(int c, int digit) { return colCounts_[c * stride_ + digit]; }
  int& BoxCount(int b, int digit) { return boxCounts_[b * stride_ + digit]; }
  int ColCount(int c, int digit) const { return colCounts_[c * stride_ + digit]; }
  int BoxCount(int b, int digit) const { return boxCounts_[b * stride_ + digit]; }

  int stride_;                  // N + 1: index 0 counts empty cells
  std::vector<int> colCounts_;  // [c * stride + digit]
  std::vector<int> boxCounts_;  // [b * stride + digit]
};

// The error count of rows, columns and boxes alone, as GridErrors gives it
// with no variant in force.
int ClassicErrors(const Puzzle& puzzle);

// How a click on the button ended.
enum class RandomGridOutcome {
  Ignored,      // another command is running
  Refused,      // one of X, P, W and NC+ is switched on
  StopRequest,  // the click was a stop request ("Abort")
  Created,      // the grid is a valid solution
  Aborted,      // the search was stopped; the puzzle is as before
  NoGrid,       // the project's own rules in force allow no grid of this size
  GaveUp,       // under them the grid source found none within its effort limit
};

// BCreateClick: "Random Grid", or a stop request while it shows "Abort".
RandomGridOutcome BCreateClick(Workbench& wb);

}  // namespace quillion
