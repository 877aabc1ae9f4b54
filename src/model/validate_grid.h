// Checks of a completely filled grid, for the Solve command's verdict on a grid
// that the deductions filled without the solver.
#pragma once

#include "model/puzzle.h"

namespace quillion {

// The grid is full and every row, column and box holds each digit 1..N once.
bool ClassicRulesHold(const Puzzle& puzzle);

// ClassicRulesHold, and with sudokuX also both main diagonals.
bool ValidateGrid(const Puzzle& puzzle, bool sudokuX);

// For a full grid: the P, W and NC+ rules that are in force hold.
bool OtherVariantRulesHold(const Puzzle& puzzle);

}  // namespace quillion
