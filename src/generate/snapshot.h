// The puzzle snapshot: a full copy of the live puzzle state (the grid, the
// five candidate views and both counters). The reduction by basic methods
// keeps the accepted puzzle in one and undoes an attempt by restoring it,
// never by recomputing candidates.
#pragma once

#include <cstdint>
#include <vector>

#include "model/puzzle.h"

namespace quillion {

struct PuzzleSnapshot {
  int candCount = 0;  // candidates eliminated
  int placedCount = 0;
  std::vector<std::uint16_t> grid;
  std::vector<BigInteger> cellCands, rowCands, colCands, boxCands, posCands;
};

// Copies the state into the snapshot. The copies are deep: later changes of
// either side never reach the other.
void SaveSnapshot(const Puzzle& puzzle, PuzzleSnapshot& snapshot);

// Copies the snapshot back into the live state.
void RestoreSnapshot(Puzzle& puzzle, const PuzzleSnapshot& snapshot);

}  // namespace quillion
