// The digits of a grid that break a rule in force: a digit that another cell
// of one of its houses (rows, columns, boxes, and the diagonals, position
// groups and windows of the rules on) holds too, or, under NC+, that an
// orthogonal neighbour holds a digit next to (1 and N included). The grid
// view marks them; after Check Solution it marks them with the empty cells.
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
