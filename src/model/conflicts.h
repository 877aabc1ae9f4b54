// The digits of a grid that break a rule in force: a digit that another cell
// of one of its houses (rows, columns, boxes, and the extra houses of the
// rules on) holds too, that a cell it must differ from holds too (anti-knight,
// anti-king), or that a neighbour of a relation holds a related digit of
// (NC+, 1 and N included; nonconsecutive). The grid view marks them; after
// Check Solution it marks them with the empty cells.
#pragma once

#include <vector>

#include "model/puzzle.h"

namespace quillion {

// The cells (r*N + c, ascending) whose digits break a rule in force.
std::vector<int> ConflictingCells(const Puzzle& puzzle);

// Where a full, valid grid is still wanting: the conflicting cells and the
// empty ones, ascending.
std::vector<int> CellsBreakingTheSolution(const Puzzle& puzzle);

}  // namespace quillion
